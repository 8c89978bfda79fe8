// The congratulation box on a private X server, as the server has it: the box with the
// frame a window manager put around it (QUIMBEL_WINDOW_MANAGER names the one running)
// is centred on the screen.
#include <QtTest>

#include <QGuiApplication>
#include <QMessageBox>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "window_support.h"

using namespace quimbel;
using namespace quimbel::window_test;

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* qtConnection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The window's outermost window below the root, the manager's frame where there is
// one, in the server's device pixels with its border; null when the server has none.
QRect outermostOnServer(xcb_connection_t* connection, xcb_window_t window)
{
    for (;;) {
        const ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
        if (!tree)
            return {};
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        window = tree->parent;
    }
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    if (!geometry)
        return {};
    const int border = geometry->border_width;
    return {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border};
}

QSize screenOnServer(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return {screen->width_in_pixels, screen->height_in_pixels};
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

}  // namespace

class CongratulationPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void centredWithItsFrame();
};

void CongratulationPlaceTest::centredWithItsFrame()
{
    xcb_connection_t* connection = QGuiApplication::platformName() == u"xcb" ? qtConnection() : nullptr;
    if (!connection)
        QSKIP("needs an X server");
    const bool managed = qEnvironmentVariableIsSet("QUIMBEL_WINDOW_MANAGER");

    auto window = openWindow();
    QVERIFY(solveByClicks(*window));
    QTRY_VERIFY(window->congratulation() && window->congratulation()->isVisible());
    QMessageBox* box = window->congratulation();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const auto id = xcb_window_t(box->winId());
    const qreal scale = box->devicePixelRatio();
    const QSize inside = box->size() * scale;
    const QSize screen = screenOnServer(connection);

    // Under a manager the frame comes once it has taken the box in; its margins count.
    QRect outer;
    QTRY_VERIFY2((outer = outermostOnServer(connection, id)).isValid()
                     && (!managed || (outer.width() > inside.width() && outer.height() > inside.height())),
                 qPrintable(QStringLiteral("no frame around the box, only %1").arg(describe(outer))));
    // Centred to a pixel of the window's, which is scale pixels of the server's; the
    // manager may still be moving it at first.
    const auto offCentre = [&] {
        const QRect now = outermostOnServer(connection, id);
        return QPointF(now.x() + now.width() / 2.0 - screen.width() / 2.0,
                       now.y() + now.height() / 2.0 - screen.height() / 2.0);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(qAbs(offCentre().x()) <= scale && qAbs(offCentre().y()) <= scale,
                 qPrintable(QStringLiteral("the box with its frame, %1, on a screen of %2 x %3")
                                .arg(describe(outermostOnServer(connection, id)))
                                .arg(screen.width())
                                .arg(screen.height())),
                              2000);
    closeCongratulation(*window);
}

QTEST_MAIN(CongratulationPlaceTest)
#include "congratulation_place_test.moc"
