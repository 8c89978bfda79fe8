// On an X server: an input after an idle moment draws and shows without waiting for the server, and the server shows the board.
#include <QtTest>

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <xcb/xcb.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "controls/spin_edit.h"
#include "window_support.h"

using namespace quimbel;
using namespace quimbel::window_test;

namespace {

// The steps of the inputs: an input and what comes before its idle moment.
enum class Step { ClickCell, PressNewGame, ReleaseNewGame, PressHint, ReleaseHint,
                  PressHighlight, ReleaseHighlight, FocusSelector, KeyUp, TypeFive };

void perform(Tfquimbel& window, Step step)
{
    auto* newGame = child<QPushButton>(window, "Button1");
    auto* hint = child<QPushButton>(window, "D1");
    auto* highlight = child<QCheckBox>(window, "CB1");
    auto* selector = child<TSpinEdit>(window, "SpinEdit1");
    switch (step) {
    case Step::ClickCell: QTest::mouseClick(paintBox(window), Qt::LeftButton, {}, openCellCentre(window)); break;
    case Step::PressNewGame: QTest::mousePress(newGame, Qt::LeftButton); break;
    case Step::ReleaseNewGame: QTest::mouseRelease(newGame, Qt::LeftButton); break;
    case Step::PressHint: QTest::mousePress(hint, Qt::LeftButton); break;
    case Step::ReleaseHint: QTest::mouseRelease(hint, Qt::LeftButton); break;
    case Step::PressHighlight: QTest::mousePress(highlight, Qt::LeftButton); break;
    case Step::ReleaseHighlight: QTest::mouseRelease(highlight, Qt::LeftButton); break;
    case Step::FocusSelector: selector->setFocus(Qt::TabFocusReason); break;
    case Step::KeyUp: QTest::keyClick(selector, Qt::Key_Up); break;
    case Step::TypeFive:
        pressKey(Qt::Key_Backspace);
        typeKeys(QStringLiteral("5"));
        break;
    }
}

// The event loop waiting for input for a while, as between a player's inputs.
// (QTest::qWait polls and never lets the loop wait.)
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Qt's own connection to the X server.
xcb_connection_t* qtConnection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The server held by a connection of the test's own, so that it answers no
// other client until the hold ends: whatever waits for the server meanwhile
// waits for that. The hold ends by itself after a few seconds, so that a wait
// fails the test instead of hanging it.
class HeldServer {
public:
    explicit HeldServer(xcb_connection_t* connection) : connection_(connection)
    {
        xcb_grab_server(connection_);
        // Once this answer is in, the server holds.
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        watchdog_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!over_.wait_for(lock, std::chrono::seconds(3), [this] { return ended_; })) {
                endedByItself_ = true;
                release();
            }
        });
    }

    ~HeldServer() { end(); }

    // Ends the hold; true if it had ended by itself, as something waited for the server.
    bool end()
    {
        if (watchdog_.joinable()) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ended_ = true;
            }
            over_.notify_all();
            watchdog_.join();
            if (!endedByItself_)
                release();
        }
        return endedByItself_;
    }

private:
    void release()
    {
        xcb_ungrab_server(connection_);
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    std::thread watchdog_;
    std::mutex mutex_;
    std::condition_variable over_;
    bool ended_ = false;
    bool endedByItself_ = false;
};

// What the X server shows of the paint box, in device pixels, read on Qt's
// connection after everything Qt has sent; null if it cannot be read.
QImage onTheServer(const Tfquimbel& window)
{
    xcb_connection_t* connection = qtConnection();
    TPaintBox* box = paintBox(window);
    const qreal ratio = box->devicePixelRatio();
    const QRect area(box->mapTo(&window, QPoint(0, 0)) * ratio, box->size() * ratio);
    const auto reply = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                          xcb_window_t(window.winId()), area.x(), area.y(),
                                          area.width(), area.height(), ~0u),
                            nullptr),
        &std::free);
    if (!reply || reply->depth != 24
        || xcb_get_image_data_length(reply.get()) != area.width() * area.height() * 4)
        return {};
    // Depth 24 in 32-bit pixels, blue first: the layout of RGB32 with the unused byte undefined.
    const QImage shown(xcb_get_image_data(reply.get()), area.width(), area.height(),
                       QImage::Format_RGB32);
    return shown.convertToFormat(QImage::Format_RGB888);
}

}  // namespace

class X11RoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void inputAfterIdleWaitsForNoServer_data();
    void inputAfterIdleWaitsForNoServer();
    void serverShowsTheBoard();

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> own_{nullptr, &xcb_disconnect};
};

void X11RoundTripTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !qtConnection())
        QSKIP("needs an X server");
    own_.reset(xcb_connect(nullptr, nullptr));
    QVERIFY(own_ && !xcb_connection_has_error(own_.get()));
}

void X11RoundTripTest::inputAfterIdleWaitsForNoServer_data()
{
    QTest::addColumn<Step>("before");
    QTest::addColumn<Step>("input");
    QTest::newRow("a click on the cell clicked last") << Step::ClickCell << Step::ClickCell;
    QTest::newRow("Neues Spiel, released") << Step::PressNewGame << Step::ReleaseNewGame;
    QTest::newRow("Hilfe geben, released") << Step::PressHint << Step::ReleaseHint;
    QTest::newRow("korrekte Eintraege, released") << Step::PressHighlight << Step::ReleaseHighlight;
    QTest::newRow("a size change by key") << Step::FocusSelector << Step::KeyUp;
}

// Each of these draws over pixels the last drawing handed to the server.
void X11RoundTripTest::inputAfterIdleWaitsForNoServer()
{
    QFETCH(Step, before);
    QFETCH(Step, input);
    auto window = openWindow();
    idle(100);
    perform(*window, before);
    idle(100);
    QSignalSpy painted(paintBox(*window), &TPaintBox::painted);
    HeldServer held(own_.get());
    perform(*window, input);
    const bool waited = held.end();
    QVERIFY2(!waited, "the input's drawing waited for the X server");
    QVERIFY2(!painted.isEmpty(), "the input did not draw the board");
}

// Drawing without the round trip before it still leaves the whole board on screen.
void X11RoundTripTest::serverShowsTheBoard()
{
    auto window = openWindow();
    QTRY_VERIFY(!onTheServer(*window).isNull());
    QTRY_COMPARE(onTheServer(*window), wholePicture(*window).convertToFormat(QImage::Format_RGB888));
    const QList<QList<Step>> inputs = {
        {Step::ClickCell},
        {Step::ClickCell},
        {Step::PressNewGame, Step::ReleaseNewGame},
        {Step::PressHint, Step::ReleaseHint},
        {Step::PressHighlight, Step::ReleaseHighlight},
        {Step::ClickCell},
        {Step::FocusSelector, Step::KeyUp},
        {Step::PressNewGame, Step::ReleaseNewGame},
        {Step::FocusSelector, Step::TypeFive},
    };
    for (int i = 0; i < inputs.size(); ++i) {
        for (Step step : inputs[i]) {
            perform(*window, step);
            idle(50);
        }
        QVERIFY2(onTheServer(*window) == wholePicture(*window).convertToFormat(QImage::Format_RGB888),
                 qPrintable(QStringLiteral("after input %1").arg(i + 1)));
    }
}

QTEST_MAIN(X11RoundTripTest)
#include "x11_round_trip_test.moc"
