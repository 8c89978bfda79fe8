// The window as a native Wayland client of a private weston (with_weston.sh): what the
// compositor is asked for, what it shows, and the congratulation as the window's dialog.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <optional>

#include "../window/window_support.h"
#include "platform/app_start.h"
#include "board_view/palette.h"

using namespace quimbel;
using namespace quimbel::window_test;

namespace {

int expectedScale()
{
    return qEnvironmentVariableIntValue("QUIMBEL_EXPECTED_SCALE");
}

// The requests our client made, as the compositor logged them: "xdg_toplevel@15.set_title(...)".
// weston names each client by its address (weston 14 adds its process id); ours is
// the one that set the game's app id.
QStringList ourRequests()
{
    QFile file(qEnvironmentVariable("QUIMBEL_WESTON_LOG"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression request(
        QStringLiteral(R"(\[proto\] client (\S+)(?: \(PID \d+\))? rq (.*)$)"));
    QList<std::pair<QString, QString>> all;
    QString ours;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch match = request.match(line);
        if (!match.hasMatch())
            continue;
        all.append({match.captured(1), match.captured(2)});
        static const QString appId = QStringLiteral(".set_app_id(\"de.quimbel.Quimbel\")");
        if (ours.isEmpty() && match.captured(2).contains(appId))
            ours = match.captured(1);
    }
    QStringList requests;
    for (const auto& [client, text] : all)
        if (client == ours)
            requests.append(text);
    return requests;
}

// The requests made on xdg_toplevel@id, without the object: "set_title(\"Quimbel\")".
QStringList toplevelRequests(const QStringList& requests, const QString& id)
{
    QStringList on;
    const QString object = QStringLiteral("xdg_toplevel@%1.").arg(id);
    for (const QString& request : requests)
        if (request.startsWith(object))
            on.append(request.mid(object.size()));
    return on;
}

// Every xdg_toplevel our client made, in order of creation.
QStringList toplevelIds(const QStringList& requests)
{
    static const QRegularExpression made(
        QStringLiteral(R"(get_toplevel\(new id xdg_toplevel@(\d+)\))"));
    QStringList ids;
    for (const QString& request : requests)
        if (const QRegularExpressionMatch match = made.match(request); match.hasMatch())
            ids.append(match.captured(1));
    return ids;
}

// The whole output as the compositor composed it; a null image if it fails.
QImage screenshot()
{
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) {
        qWarning("weston-screenshooter: %s", shooter.readAllStandardError().constData());
        return {};
    }
    const QFileInfoList shots =
        QDir(dir.path()).entryInfoList({QStringLiteral("*.png")}, QDir::Files);
    if (shots.isEmpty())
        return {};
    return QImage(shots.first().filePath()).convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the pixels of exactly this colour, and how many there are.
struct Found {
    QRect box;
    int count = 0;
};

Found pixelsOf(const QImage& image, QColor colour, QRect within = {})
{
    const QRect area = within.isNull() ? image.rect() : within & image.rect();
    const QRgb wanted = colour.rgb();
    Found found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (line[x] == wanted) {
                found.box |= QRect(x, y, 1, 1);
                ++found.count;
            }
    }
    return found;
}

}  // namespace

class WaylandWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void askedOfTheCompositor_data();
    void askedOfTheCompositor();
    void fixedSize();
    void boardShownSharp();
    void congratulationIsTheWindowsDialog();

private:
    // Our requests since this test's window was made: Wayland reuses the ids of objects gone.
    QStringList requestsSinceInit() const { return ourRequests().mid(before_); }

    std::unique_ptr<Tfquimbel> window_;
    qsizetype before_ = 0;
    QString toplevel_;  // the window's xdg_toplevel
};

void WaylandWindowTest::initTestCase()
{
    // Not XWayland: the client speaks Wayland itself.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY2(expectedScale() >= 1, "QUIMBEL_EXPECTED_SCALE is not set");
}

void WaylandWindowTest::init()
{
    before_ = ourRequests().size();
    window_ = std::make_unique<Tfquimbel>();
    window_->seedRandom(TestSeed);
    window_->show();
    // weston's headless seat never focuses a window: shown is as far as it goes.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTRY_COMPARE(window_->windowHandle()->devicePixelRatio(), qreal(expectedScale()));
    QStringList ids;
    QTRY_VERIFY(!(ids = toplevelIds(requestsSinceInit())).isEmpty());
    toplevel_ = ids.first();
}

void WaylandWindowTest::cleanup()
{
    for (QMessageBox* box : openMessageBoxes())
        box->close();
    window_.reset();
}

void WaylandWindowTest::askedOfTheCompositor_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("title") << QStringLiteral("set_title(\"Quimbel\")");
    // The desktop finds the launcher, its name and its icon by it.
    QTest::newRow("app id") << QStringLiteral("set_app_id(\"de.quimbel.Quimbel\")");
}

void WaylandWindowTest::askedOfTheCompositor()
{
    QFETCH(QString, request);
    const QStringList requests = toplevelRequests(requestsSinceInit(), toplevel_);
    QVERIFY2(requests.contains(request), qPrintable(requests.join(u'\n')));
}

// The last value the client gave with request(w, h) on the toplevel, or on its xdg_surface
// for the window geometry (x, y, w, h).
QSize lastSize(const QStringList& requests, const QString& name)
{
    const QRegularExpression value(name
                                   + QStringLiteral(R"(\((?:-?\d+, -?\d+, )?(\d+), (\d+)\)$)"));
    QSize size;
    for (const QString& request : requests)
        if (const QRegularExpressionMatch match = value.match(request); match.hasMatch())
            size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    return size;
}

void WaylandWindowTest::fixedSize()
{
    const QStringList requests = toplevelRequests(requestsSinceInit(), toplevel_);
    const QSize least = lastSize(requests, QStringLiteral("set_min_size"));
    const QSize most = lastSize(requests, QStringLiteral("set_max_size"));
    // The same least and most size: the compositor offers no resizing.
    QCOMPARE(least, most);
    // The window geometry is the inside and Qt's own frame around it.
    const QMargins frame = window_->windowHandle()->frameMargins();
    const QSize inside(811, 631);
    const QSize framed = inside.grownBy(frame);
    const QRegularExpression made(
        QStringLiteral(R"(^(xdg_surface@\d+)\.get_toplevel\(new id xdg_toplevel@%1\))").arg(toplevel_));
    QString surface;
    for (const QString& request : requestsSinceInit())
        if (const QRegularExpressionMatch match = made.match(request); match.hasMatch())
            surface = match.captured(1);
    QVERIFY(!surface.isEmpty());
    const QString geometry = QRegularExpression::escape(surface) + QStringLiteral(".set_window_geometry");
    QTRY_COMPARE(lastSize(requestsSinceInit(), geometry), framed);
    // Qt 6.4 gives the least and most size of the inside alone, later Qt those of the
    // window geometry.
    QVERIFY2(least == inside || least == framed,
             qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
}

void WaylandWindowTest::boardShownSharp()
{
    const int scale = expectedScale();
    const Layout layout = boardLayout(*window_);
    // The frame: 3 pixels wide around N cells and the two lines beside them.
    const int side = (window_->board().BoardSize * layout.CellSize + 5) * scale;
    const int width = 3 * scale;
    const int ring = side * side - (side - 2 * width) * (side - 2 * width);

    // The first frames may come before the board is drawn into them.
    QImage shot;
    Found frame;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(shot = screenshot()).isNull() && (frame = pixelsOf(shot, palette::Navy)).box.width() == side,
        10000);
    // The ring exactly, each of its pixels in the frame's colour and no blended fringe:
    // drawn at the output's scale, not a smaller picture stretched.
    QCOMPARE(frame.box.size(), QSize(side, side));
    QCOMPARE(frame.count, ring);
    const QRect inside = frame.box.adjusted(width, width, -width, -width);
    QCOMPARE(pixelsOf(shot, palette::Navy, inside).count, 0);
    // The board inside it: the given digits in blue, the cells' grey outlines.
    QVERIFY(pixelsOf(shot, palette::Blue, inside).count > 0);
    QVERIFY(pixelsOf(shot, palette::Grey, inside).count > 0);
    // An outline between two cells is as many pixels wide as the scale; the first one
    // across the middle of a row of cells that is not a wall.
    int run = 0;
    for (int row = 0; row < window_->board().BoardSize && run == 0; ++row) {
        const int y = inside.top() + (row * layout.CellSize + layout.CellSize / 2) * scale;
        for (int x = inside.left(); x <= inside.right() && run == 0; ++x)
            for (; x <= inside.right() && shot.pixelColor(x, y) == palette::Grey; ++x)
                ++run;
    }
    QCOMPARE(run, scale);
}

void WaylandWindowTest::congratulationIsTheWindowsDialog()
{
    QVERIFY(solveByClicks(*window_));
    QTRY_VERIFY(window_->congratulation() && window_->congratulation()->isVisible());
    QMessageBox* box = window_->congratulation();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->windowHandle()->transientParent(), window_->windowHandle());

    // The compositor is told: the box's toplevel has the window's as its parent, so that
    // it stays above the window and goes with it.
    QStringList ids;
    QTRY_VERIFY((ids = toplevelIds(requestsSinceInit())).size() == 2);
    const QStringList boxRequests = toplevelRequests(requestsSinceInit(), ids.at(1));
    QVERIFY2(boxRequests.contains(QStringLiteral("set_parent(xdg_toplevel@%1)").arg(toplevel_)),
             qPrintable(boxRequests.join(u'\n')));
    QVERIFY(boxRequests.contains(QStringLiteral("set_title(\"Quimbel\")")));
}

// The application as the game makes it, so that the app id is the game's own; without
// Qt's Wayland plugin there is nothing to test.
int main(int argc, char* argv[])
{
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    if (QDir(plugins + QStringLiteral("/platforms")).entryList({QStringLiteral("*qwayland*")}).isEmpty()) {
        std::printf("SKIP: Qt's Wayland plugin is not installed (Debian: qt6-wayland)\n");
        return 77;
    }
    QApplication application(argc, argv);
    applicationMade(application);
    WaylandWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_window_test.moc"
