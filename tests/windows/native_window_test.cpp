// The window as the Windows window system has it: its client area and frame, the system's
// own clicks and keys, what reaches the screen, and where the congratulation box opens.
#include <windows.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "uquimbel.h"
#include "window_support.h"

using namespace quimbel::window_test;

namespace {

// The scale the prefix's screen density means (LogPixels 144 is 1.5), from the test's runner.
qreal expectedScale()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QUIMBEL_EXPECTED_SCALE").toDouble(&ok);
    return ok ? scale : 1.0;
}

HWND handleOf(const QWidget& widget)
{
    return reinterpret_cast<HWND>(widget.winId());
}

// A key pressed and let go as the keyboard sends it, to the window with the focus.
void systemKey(WORD key)
{
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    QCOMPARE(SendInput(2, input, sizeof(INPUT)), UINT(2));
}

// A point of the screen in logical pixels, in the device pixels Windows counts in.
QPoint devicePoint(QPoint global)
{
    return (QPointF(global) * QGuiApplication::primaryScreen()->devicePixelRatio()).toPoint();
}

// The left button pressed and let go with the pointer at a screen point.
void systemClick(QPoint global)
{
    const QPoint device = devicePoint(global);
    QVERIFY(SetCursorPos(device.x(), device.y()));
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    QCOMPARE(SendInput(2, input, sizeof(INPUT)), UINT(2));
}

int entriesMade(const quimbel::Board& board)
{
    int made = 0;
    for (int x = 1; x <= board.BoardSize; ++x)
        for (int y = 1; y <= board.BoardSize; ++y)
            made += board.Entries[x][y] != 0 && board.Givens[x][y] == 0;
    return made;
}

// What the screen shows in a rectangle of logical pixels, in device pixels, read back from the window system.
QImage screenPixels(const QRect& area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class NativeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window_ = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QVERIFY(SetForegroundWindow(handleOf(*window_)));
        QTRY_VERIFY(QApplication::activeWindow() == window_.get());
    }

    void cleanup() { window_.reset(); }

    void clientArea()
    {
        RECT client;
        QVERIFY(GetClientRect(handleOf(*window_), &client));
        QCOMPARE(QSize(client.right - client.left, client.bottom - client.top),
                 (QSizeF(811, 631) * expectedScale()).toSize());
    }

    // The frame, as Windows counts it, at the place the window asks for.
    void framePlaced()
    {
        if (expectedScale() != 1)
            QSKIP("checked at 100 %, where the window's logical pixels are the screen's");
        RECT frame;
        QVERIFY(GetWindowRect(handleOf(*window_), &frame));
        QCOMPARE(QPoint(frame.left, frame.top), QPoint(419, 98));
    }

    // Frame and all on the screen's free area, also where the inside alone nearly fills it.
    void wholeFrameOnScreen()
    {
        RECT frame, work;
        QVERIFY(GetWindowRect(handleOf(*window_), &frame));
        QVERIFY(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
        const QRect shown(QPoint(frame.left, frame.top), QPoint(frame.right - 1, frame.bottom - 1));
        const QRect free(QPoint(work.left, work.top), QPoint(work.right - 1, work.bottom - 1));
        QVERIFY2(free.contains(shown), qPrintable(QStringLiteral("frame %1, %2 to %3, %4 on %5 x %6")
                                                       .arg(frame.left).arg(frame.top).arg(frame.right)
                                                       .arg(frame.bottom).arg(work.right).arg(work.bottom)));
    }

    // A fixed border, a title with the system menu and only the close box.
    void frameHasOnlyCloseBox()
    {
        const LONG_PTR style = GetWindowLongPtrW(handleOf(*window_), GWL_STYLE);
        QVERIFY(style & WS_CAPTION);
        QVERIFY(style & WS_SYSMENU);
        QVERIFY(!(style & WS_MINIMIZEBOX));
        QVERIFY(!(style & WS_MAXIMIZEBOX));
        QVERIFY(!(style & WS_THICKFRAME));
        const HMENU menu = GetSystemMenu(handleOf(*window_), FALSE);
        QVERIFY(menu);
        const UINT close = GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND);
        QVERIFY(close != UINT(-1) && !(close & (MF_GRAYED | MF_DISABLED)));
    }

    // A click from the system's mouse enters a digit, and the screen then shows the
    // board drawn whole, pixel for pixel.
    void clickDrawnOnScreen()
    {
        if (expectedScale() != qRound(expectedScale()))
            QSKIP("the paint box starts between two device pixels: no whole-pixel picture to compare");
        const quimbel::Cell open = firstCell(window_->board(), false);
        quimbel::TPaintBox* box = paintBox(*window_);
        systemClick(box->mapToGlobal(cellCentre(*window_, open.x, open.y)));
        QTRY_COMPARE(window_->board().Entries[open.x][open.y], 1);
        const QRect shown(box->mapToGlobal(QPoint(0, 0)), box->size());
        const QImage expected = wholePicture(*window_);
        QTRY_VERIFY(screenPixels(shown) == expected);
    }

    // Enter deals even on "Hilfe geben", which would give a hint on a click.
    void enterDealsFromButton()
    {
        QPushButton* help = child<QPushButton>(*window_, "D1");
        help->setFocus();
        QTRY_VERIFY(help->hasFocus());
        help->click();
        QCOMPARE(entriesMade(window_->board()), 1);
        const int dealt = window_->board().LastPuzzle;
        systemKey(VK_RETURN);
        QTRY_VERIFY(window_->board().LastPuzzle != dealt);
        QCOMPARE(entriesMade(window_->board()), 0);
    }

    void escCloses()
    {
        systemKey(VK_ESCAPE);
        QTRY_VERIFY(!window_->isVisible());
    }

    // Its frame, as Windows has it, in the middle of the screen.
    void congratulationCentred()
    {
        // Hints up to the last cell, which the game leaves to the player.
        QPushButton* help = child<QPushButton>(*window_, "D1");
        const quimbel::Board& board = window_->board();
        for (int hints = 0; hints < 64; ++hints)
            help->click();
        quimbel::Cell last{0, 0};
        for (int x = 1; x <= board.BoardSize; ++x)
            for (int y = 1; y <= board.BoardSize; ++y)
                if (board.Entries[x][y] != board.Solution[x][y])
                    last = {x, y};
        QVERIFY(last.x > 0);
        QVERIFY(!window_->congratulation());
        quimbel::TPaintBox* box = paintBox(*window_);
        while (board.Entries[last.x][last.y] != board.Solution[last.x][last.y]) {
            const int before = board.Entries[last.x][last.y];
            systemClick(box->mapToGlobal(cellCentre(*window_, last.x, last.y)));
            QTRY_VERIFY(board.Entries[last.x][last.y] != before);
        }
        QTRY_VERIFY(window_->congratulation());
        QMessageBox* congratulation = window_->congratulation();
        QVERIFY(congratulation);
        QTRY_VERIFY(congratulation->isVisible());
        RECT frame;
        QVERIFY(GetWindowRect(handleOf(*congratulation), &frame));
        const QPoint centre((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
        const QPoint screen(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
        QVERIFY2(qAbs(centre.x() - screen.x()) <= 1 && qAbs(centre.y() - screen.y()) <= 1,
                 qPrintable(QStringLiteral("frame centred at %1, %2; the screen's centre is %3, %4")
                                .arg(centre.x()).arg(centre.y()).arg(screen.x()).arg(screen.y())));
        closeCongratulation(*window_);
    }

private:
    std::unique_ptr<quimbel::Tfquimbel> window_;
};

QTEST_MAIN(NativeWindowTest)
#include "native_window_test.moc"
