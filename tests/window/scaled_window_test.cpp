// The window at any scale factor: the layout kept in logical pixels, the whole window
// scaled, every control's text whole, and on X11 the frame it asks for.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#ifdef QUIMBEL_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

#include "controls/spin_edit.h"
#include "uquimbel.h"
#include "window_support.h"

using quimbel::window_test::child;

namespace {

// The scale the run was started with, from CTest, and what it means for the window.
qreal expectedScale()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QUIMBEL_EXPECTED_SCALE").toDouble(&ok);
    return ok ? scale : 1.0;
}

// Where the window should be, in logical pixels: the place it asks for unless the
// screen is too small for that.
QPoint expectedPlace()
{
    const QStringList place = qEnvironmentVariable("QUIMBEL_EXPECTED_PLACE", QStringLiteral("419,98")).split(u',');
    return {place.value(0).toInt(), place.value(1).toInt()};
}

QString xprop(const QWidget& window, const QString& property)
{
    QProcess process;
    process.start(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), QString::number(window.winId()), property});
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

}  // namespace

class ScaledWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Exposed, not active: a bare X server has no window manager to activate it.
        window_ = std::make_unique<quimbel::Tfquimbel>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() { window_.reset(); }

    // Logical sizes as at scale 1; the device pixels grow with the scale.
    void wholeWindowScaled()
    {
        const qreal scale = expectedScale();
        QCOMPARE(window_->windowHandle()->devicePixelRatio(), scale);
        QCOMPARE(window_->size(), QSize(811, 631));
        QCOMPARE(child<QWidget>(*window_, "CB1")->geometry(), QRect(32, 496, 137, 17));
        QCOMPARE(child<QWidget>(*window_, "PBox1")->geometry(), QRect(193, 0, 618, 631));
    }

    void placed()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("the headless platform's screen is not a real one");
        QCOMPARE(window_->pos(), expectedPlace());
    }

    void controlTextFits_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : {"Label1", "Button1", "D1", "CB1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void controlTextFits()
    {
        QFETCH(QString, control);
        auto* widget = child<QWidget>(*window_, control.toLatin1().constData());
        const QStyle* style = widget->style();
        const QFontMetrics metrics(widget->font());
        int room = widget->width();
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            room = label->contentsRect().width();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // The part of the control that the style gives to the text.
            text = button->text();
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            option.iconSize = button->iconSize();
            const bool box = qobject_cast<QCheckBox*>(button);
            room = style->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                                         &option, button)
                       .width();
        }
        QVERIFY(!text.isEmpty());
        QVERIFY2(metrics.horizontalAdvance(text) <= room,
                 qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3")
                                .arg(text)
                                .arg(metrics.horizontalAdvance(text))
                                .arg(room)));
        QVERIFY2(metrics.height() <= widget->height(),
                 qPrintable(QStringLiteral("\"%1\" is %2 px high in %3").arg(text).arg(metrics.height()).arg(widget->height())));
    }

    void rulesTextWhole()
    {
        const QString cut = quimbel::window_test::cutRulesLine(*window_);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    void selectorShowsTwoDigits()
    {
        auto* selector = child<quimbel::TSpinEdit>(*window_, "SpinEdit1");
        QLineEdit* edit = selector->findChild<QLineEdit*>();
        QVERIFY(edit);
        QVERIFY(QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("88")) <= edit->contentsRect().width());
    }

    // What every window manager is asked for: moving and closing only, a border, a
    // title and the menu, a fixed size, and the place as the program's own wish.
    void frameHints()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("the frame hints are X11 properties");
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            QUIMBEL_SKIP_MISSING("xprop is not installed (Debian: x11-utils)");
        QCOMPARE(xprop(*window_, QStringLiteral("_MOTIF_WM_HINTS")).trimmed(),
                 QStringLiteral("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a, 0x0, 0x0"));

        const QString normal = xprop(*window_, QStringLiteral("WM_NORMAL_HINTS"));
        const QSize device = (QSizeF(811, 631) * expectedScale()).toSize();
        const QString size = QStringLiteral("%1 by %2").arg(device.width()).arg(device.height());
        QVERIFY2(normal.contains(QStringLiteral("program specified minimum size: ") + size), qPrintable(normal));
        QVERIFY2(normal.contains(QStringLiteral("program specified maximum size: ") + size), qPrintable(normal));
        const QPoint place = (QPointF(expectedPlace()) * expectedScale()).toPoint();
        QVERIFY2(normal.contains(QStringLiteral("program specified location: %1, %2").arg(place.x()).arg(place.y())),
                 qPrintable(normal));
        QVERIFY2(!normal.contains(QStringLiteral("user specified")), qPrintable(normal));
    }

    // Some window managers pass on another client's resize despite the hints.
    void outsideResizeUndone()
    {
#ifdef QUIMBEL_HAVE_XCB
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("an outside resize needs an X server");
        // Another client, as a window manager would be, resizes the window on the server.
        xcb_connection_t* other = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(other));
        const auto id = xcb_window_t(window_->winId());
        auto serverSize = [other, id] {
            xcb_get_geometry_reply_t* reply =
                xcb_get_geometry_reply(other, xcb_get_geometry(other, id), nullptr);
            const QSize size = reply ? QSize(reply->width, reply->height) : QSize();
            std::free(reply);
            return size;
        };
        const uint32_t outside[] = {1000, 800};
        xcb_configure_window(other, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, outside);
        QCOMPARE(serverSize(), QSize(1000, 800));
        QTRY_COMPARE(serverSize(), (QSizeF(811, 631) * expectedScale()).toSize());
        QCOMPARE(window_->size(), QSize(811, 631));
        xcb_disconnect(other);
#else
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("an outside resize needs an X server");
        QUIMBEL_SKIP_MISSING("built without libxcb (Debian: libxcb1-dev)");
#endif
    }

private:
    std::unique_ptr<quimbel::Tfquimbel> window_;
};

QUIMBEL_WINDOW_TEST_MAIN(ScaledWindowTest)
#include "scaled_window_test.moc"
