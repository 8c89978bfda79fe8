// What every window test needs: the shown window, its controls by name, the
// paint area and its cells, open message boxes and keys typed as a player types them.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QtGlobal>
#include <QtTest>

#include <memory>

#include "board_view/geometry.h"
#include "board_view/renderer.h"
#include "controls/board_keys.h"
#include "controls/paint_box.h"
#include "controller/game_controller.h"
#include "uquimbel.h"
#include "../game/game_support.h"

namespace quimbel::window_test {

// A control of the window by its name; a missing one ends the test run.
template <typename T>
T* child(const Tfquimbel& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline TPaintBox* paintBox(const Tfquimbel& window)
{
    return child<TPaintBox>(window, "PBox1");
}

// The seed every test window deals and hints from, set before its first deal: a
// fault in dealing or in the hint shows in every run, not only in an unlucky one.
constexpr RandomSource::result_type TestSeed = 27;

// The window shown and active, as after start-up; activated also on an X
// server without a window manager, which activates nothing by itself.
inline std::unique_ptr<Tfquimbel> openWindow()
{
    auto window = std::make_unique<Tfquimbel>();
    window->seedRandom(TestSeed);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window did not become active");
    return window;
}

inline QSize paintAreaSize(const Tfquimbel& window)
{
    return paintBox(window)->size();
}

// The layout the window draws its current board with.
inline Layout boardLayout(const Tfquimbel& window)
{
    const QSize area = paintAreaSize(window);
    return computeLayout(area.width(), area.height(), window.board().BoardSize);
}

// Cell (x, y) in paint-box pixels, its outline's left and top included, the
// shared right and bottom outline not.
inline QRect cellRect(const Tfquimbel& window, int x, int y)
{
    return quimbel::cellRect(boardLayout(window), x, y);
}

inline QPoint cellCentre(const Tfquimbel& window, int x, int y)
{
    const QRect cell = cellRect(window, x, y);
    return cell.topLeft() + QPoint(cell.width() / 2, cell.height() / 2);
}

inline BoardKeys& boardKeys(const Tfquimbel& window)
{
    BoardKeys* keys = BoardKeys::of(*paintBox(window));
    if (!keys)
        qFatal("the board takes no keys");
    return *keys;
}

// The keyboard focus moved on to the board by Tab, as a player gets it there.
inline bool focusBoardByTab()
{
    for (int press = 0; press < 8; ++press) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return false;
        if (focus->objectName() == u"PBox1")
            return true;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return false;
}

// A key to the control with the focus, as a player presses it.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}

// The board's keyboard cursor walked to cell by arrow keys from wherever it is.
inline void walkCursorTo(Cell cell, int n)
{
    pressKey(Qt::Key_Home);
    for (int i = 0; i < n; ++i)
        pressKey(Qt::Key_Up);
    for (int i = 1; i < cell.x; ++i)
        pressKey(Qt::Key_Right);
    for (int i = 1; i < cell.y; ++i)
        pressKey(Qt::Key_Down);
}

// Clicks cell (x, y) on until it holds digit; false when one round of clicks
// through empty and the nine digits never brings it, so that a fault fails at
// once instead of clicking for ever.
inline bool clickCellTo(const Tfquimbel& window, int x, int y, int digit)
{
    const Board& board = window.board();
    for (int click = 0; click < 10 && board.Entries[x][y] != digit; ++click)
        QTest::mouseClick(paintBox(window), Qt::LeftButton, {}, cellCentre(window, x, y));
    return board.Entries[x][y] == digit;
}

// Clicks every open cell on to its solution digit; false when one never gets there.
inline bool solveByClicks(const Tfquimbel& window)
{
    const Board& board = window.board();
    for (int x = 1; x <= board.BoardSize; ++x)
        for (int y = 1; y <= board.BoardSize; ++y)
            if (!clickCellTo(window, x, y, board.Solution[x][y]))
                return false;
    return true;
}

using game_test::firstCell;

// The centre of the first open cell, row by row: where a click enters a digit.
inline QPoint openCellCentre(const Tfquimbel& window)
{
    const Cell open = firstCell(window.board(), false);
    return cellCentre(window, open.x, open.y);
}

// The picture the paint box shows now.
inline QImage shownPicture(const Tfquimbel& window)
{
    return paintBox(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the paint box must show of its board, in device pixels: the board
// drawn whole at the box's device pixel ratio.
inline QImage wholePicture(const Tfquimbel& window)
{
    TPaintBox* box = paintBox(window);
    QImage picture = renderBoard(window.board(), box->width(), box->height(), box->devicePixelRatio());
    picture.setDevicePixelRatio(1);
    return picture;
}

// Runs what the window has queued, and what that queues in turn, without
// waiting on the clock: whatever a negative check looks for would have come by then.
inline void processQueuedEvents()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The congratulation accepted, as its OK button does, and gone.
inline void closeCongratulation(Tfquimbel& window)
{
    if (QMessageBox* box = window.congratulation())
        box->accept();
    QTRY_VERIFY(!window.congratulation());
}

// Every message box on screen.
inline QList<QMessageBox*> openMessageBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

// Keys as a player types them, to the control with the focus: one event per
// character (an emoji is one) with the character as its text; "\n" is Return.
inline void typeKeys(const QString& keys)
{
    for (const char32_t c : keys.toUcs4()) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                       : QApplication::activeWindow();
        if (c == U'\n') {
            QTest::keyClick(target, Qt::Key_Return);
            continue;
        }
        const Qt::Key key = c < 0x80 ? QTest::asciiToKey(char(c)) : Qt::Key(QChar::toUpper(c));
        QTest::sendKeyEvent(QTest::Click, target, key, QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
}

// Empty when every line of the rules text with text in it shows whole: one line of
// layout, ending inside the text box; otherwise what is cut.
inline QString cutRulesLine(const Tfquimbel& window)
{
    auto* memo = child<QTextEdit>(window, "Memo1");
    const int height = memo->viewport()->height();
    QTextBlock block = memo->document()->begin();
    for (const QString& line : Tfquimbel::rulesText()) {
        if (!block.isValid())
            return QStringLiteral("the text ends before \"%1\"").arg(line);
        if (!line.trimmed().isEmpty()) {
            const QRectF shown = memo->document()->documentLayout()->blockBoundingRect(block);
            if (block.layout()->lineCount() != 1)
                return QStringLiteral("\"%1\" is broken").arg(line);
            if (shown.bottom() > height)
                return QStringLiteral("\"%1\" ends at %2, below %3").arg(line).arg(shown.bottom()).arg(height);
        }
        block = block.next();
    }
    return {};
}

// Whether a check was left out because the machine lacks what it needs.
inline bool& somethingMissing()
{
    static bool missing = false;
    return missing;
}

// A test program's exit status: 77, which the test command counts as skipped,
// when it passed but left checks out for something missing, so that the summary
// shows them; its failures otherwise.
inline int exitStatus(int failures)
{
    return failures == 0 && somethingMissing() ? 77 : failures;
}

}  // namespace quimbel::window_test

// Skips the check for want of what the machine lacks, and says so in the exit status.
#define QUIMBEL_SKIP_MISSING(reason)                          \
    do {                                                      \
        quimbel::window_test::somethingMissing() = true;      \
        QSKIP(reason);                                        \
    } while (false)

// QTEST_MAIN, with the exit status above.
#define QUIMBEL_WINDOW_TEST_MAIN(TestObject)                                        \
    int main(int argc, char* argv[])                                                \
    {                                                                               \
        QApplication application(argc, argv);                                       \
        application.setAttribute(Qt::AA_Use96Dpi, true);                            \
        TestObject test;                                                            \
        return quimbel::window_test::exitStatus(QTest::qExec(&test, argc, argv));   \
    }
