// Playing the board with the keyboard alone, through key events on the real window.
#include <QtTest>

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "board_view/cursor_mark.h"
#include "board_view/renderer.h"
#include "controls/spin_edit.h"
#include "game/play.h"
#include "window_support.h"

using namespace quimbel;
using namespace quimbel::window_test;

namespace {

// The picture of the board without any cursor, as a mouse player sees it.
QImage mousePicture(const Tfquimbel& window)
{
    Board board = window.board();
    board.ShowCorrect = child<QCheckBox>(window, "CB1")->isChecked();
    const QSize area = paintAreaSize(window);
    return renderBoard(board, area.width(), area.height()).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void tabReachesTheBoardLastAndAClickNever();
    void arrowsMoveTheCursorAndStopAtTheEdges_data();
    void arrowsMoveTheCursorAndStopAtTheEdges();
    void keysChangeTheCursorsCell_data();
    void keysChangeTheCursorsCell();
    void enterAndEscapeKeepTheirMeaningOnTheBoard_data();
    void enterAndEscapeKeepTheirMeaningOnTheBoard();
    void theCursorSurvivesFocusAndGoesHomeOnADeal();
    void theCursorIsDrawnOnlyWithTheKeyboardFocus();
    void aMouseOnlyGameShowsNoCursor();
    void theFiveByFiveIsPlayedByKeyboard();
    void aBoardSolvedByKeysIsCongratulated();
};

void KeyboardTest::tabReachesTheBoardLastAndAClickNever()
{
    auto window = openWindow();
    TPaintBox* box = paintBox(*window);
    auto* check = child<QCheckBox>(*window, "CB1");
    QCOMPARE(QApplication::focusWidget(), check);

    // A click on a cell raises it but leaves the focus where it was.
    const Cell open = firstCell(window->board(), false);
    QTest::mouseClick(box, Qt::LeftButton, {}, cellCentre(*window, open.x, open.y));
    QCOMPARE(window->board().Entries[open.x][open.y], 1);
    QCOMPARE(QApplication::focusWidget(), check);

    // Shift+Tab from the first control goes back to the board, Tab wraps on to the check box.
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), check);

    // From the selector, Tab goes on to the board.
    auto* spin = child<TSpinEdit>(*window, "SpinEdit1");
    QTest::mouseClick(spin->findChild<QLineEdit*>(), Qt::LeftButton);
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
}

void KeyboardTest::arrowsMoveTheCursorAndStopAtTheEdges_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    const int right = Qt::Key_Right, left = Qt::Key_Left, up = Qt::Key_Up, down = Qt::Key_Down;
    QTest::newRow("starts top left") << QList<int>{} << 1 << 1;
    QTest::newRow("left at the left edge") << QList<int>{left} << 1 << 1;
    QTest::newRow("up at the top edge") << QList<int>{up} << 1 << 1;
    QTest::newRow("right and down") << QList<int>{right, down, down} << 2 << 3;
    QTest::newRow("back left and up") << QList<int>{right, right, down, left, up} << 2 << 1;
    QTest::newRow("right stops at the edge") << QList<int>(8, right) << 6 << 1;
    QTest::newRow("down stops at the edge") << QList<int>(8, down) << 1 << 6;
    QTest::newRow("end of the row") << QList<int>{down, int(Qt::Key_End)} << 6 << 2;
    QTest::newRow("home of the row") << QList<int>{right, right, down, int(Qt::Key_Home)} << 1 << 2;
    QTest::newRow("keypad arrows") << QList<int>{right | int(Qt::KeypadModifier), down | int(Qt::KeypadModifier)}
                                   << 2 << 2;
    QTest::newRow("Ctrl+arrow goes on") << QList<int>{right | int(Qt::ControlModifier)} << 1 << 1;
}

void KeyboardTest::arrowsMoveTheCursorAndStopAtTheEdges()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, x);
    QFETCH(int, y);
    auto window = openWindow();
    QCOMPARE(window->board().BoardSize, 6);
    QVERIFY(focusBoardByTab());
    const Board before = window->board();
    for (int key : keys)
        pressKey(Qt::Key(key & ~Qt::KeyboardModifierMask), Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    QCOMPARE(boardKeys(*window).cursor(), (Cell{x, y}));
    QCOMPARE(paintBox(*window)->hasFocus(), true);
    QVERIFY(window->board().Entries == before.Entries);
}

void KeyboardTest::keysChangeTheCursorsCell_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("given");
    QTest::addColumn<int>("before");  // entry of an open cell; -1 is MaxDigit
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("after");  // -1 is MaxDigit, -2 unchanged
    const int none = Qt::NoModifier, keypad = Qt::KeypadModifier;
    QTest::newRow("1 on an empty cell") << 6 << false << 0 << int(Qt::Key_1) << none << 1;
    QTest::newRow("largest digit at 6") << 6 << false << 0 << int(Qt::Key_4) << none << 4;
    QTest::newRow("above the largest at 6") << 6 << false << 2 << int(Qt::Key_5) << none << -2;
    QTest::newRow("largest digit at 7") << 7 << false << 0 << int(Qt::Key_5) << none << 5;
    QTest::newRow("above the largest at 7") << 7 << false << 0 << int(Qt::Key_6) << none << -2;
    QTest::newRow("largest digit at 8") << 8 << false << 1 << int(Qt::Key_7) << none << 7;
    QTest::newRow("above the largest at 8") << 8 << false << 1 << int(Qt::Key_8) << none << -2;
    QTest::newRow("9 at 8") << 8 << false << 1 << int(Qt::Key_9) << none << -2;
    QTest::newRow("keypad digit") << 6 << false << 0 << int(Qt::Key_3) << keypad << 3;
    QTest::newRow("over another digit") << 6 << false << 3 << int(Qt::Key_2) << none << 2;
    QTest::newRow("Space raises") << 6 << false << 2 << int(Qt::Key_Space) << none << 3;
    QTest::newRow("Space raises an empty cell") << 7 << false << 0 << int(Qt::Key_Space) << none << 1;
    QTest::newRow("Space wraps to empty") << 7 << false << -1 << int(Qt::Key_Space) << none << 0;
    QTest::newRow("0 empties") << 6 << false << 3 << int(Qt::Key_0) << none << 0;
    QTest::newRow("keypad 0 empties") << 6 << false << 3 << int(Qt::Key_0) << keypad << 0;
    QTest::newRow("Backspace empties") << 8 << false << 5 << int(Qt::Key_Backspace) << none << 0;
    QTest::newRow("Delete empties") << 6 << false << 1 << int(Qt::Key_Delete) << none << 0;
    QTest::newRow("Ctrl+1 goes on") << 6 << false << 0 << int(Qt::Key_1) << int(Qt::ControlModifier) << -2;
    QTest::newRow("Alt+1 goes on") << 6 << false << 0 << int(Qt::Key_1) << int(Qt::AltModifier) << -2;
    QTest::newRow("a letter goes on") << 6 << false << 0 << int(Qt::Key_A) << none << -2;
    QTest::newRow("a digit on a given") << 6 << true << 0 << int(Qt::Key_1) << none << -2;
    QTest::newRow("Backspace on a given") << 6 << true << 0 << int(Qt::Key_Backspace) << none << -2;
    QTest::newRow("Space on a given") << 7 << true << 0 << int(Qt::Key_Space) << none << -2;
}

void KeyboardTest::keysChangeTheCursorsCell()
{
    QFETCH(int, size);
    QFETCH(bool, given);
    QFETCH(int, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, after);
    auto window = openWindow();
    child<TSpinEdit>(*window, "SpinEdit1")->setValue(size);
    QCOMPARE(window->board().BoardSize, size);
    const Board& board = window->board();
    const Cell cell = firstCell(board, given);
    QVERIFY(cell.x >= 1);

    // The cell gets its starting digit by clicks, as a mouse player sets it.
    const int start = before < 0 ? MaxDigit(size) : before;
    for (int i = 0; !given && i < start; ++i)
        QTest::mouseClick(paintBox(*window), Qt::LeftButton, {}, cellCentre(*window, cell.x, cell.y));
    const Board was = board;
    QCOMPARE(board.Entries[cell.x][cell.y], given ? board.Givens[cell.x][cell.y] : start);

    QVERIFY(focusBoardByTab());
    walkCursorTo(cell, size);
    QCOMPARE(boardKeys(*window).cursor(), cell);
    pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const int expected = after == -2 ? was.Entries[cell.x][cell.y] : after == -1 ? MaxDigit(size) : after;
    QCOMPARE(board.Entries[cell.x][cell.y], expected);
    // Only that cell changes, and the screen shows it with the cursor still on it.
    Board other = board;
    other.Entries[cell.x][cell.y] = was.Entries[cell.x][cell.y];
    QVERIFY(other.Entries == was.Entries);
    QVERIFY(board.Givens == was.Givens);
    QCOMPARE(boardKeys(*window).cursor(), cell);
    QImage expectedPicture = mousePicture(*window);
    {
        QPainter painter(&expectedPicture);
        drawCursorMark(painter, boardLayout(*window), {cell.x, cell.y});
    }
    QCOMPARE(shownPicture(*window), expectedPicture);
}

void KeyboardTest::enterAndEscapeKeepTheirMeaningOnTheBoard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("deals");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Return deals") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << false;
    QTest::newRow("keypad Enter deals") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << false;
    QTest::newRow("Esc closes") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false << true;
    QTest::newRow("Ctrl+Return does neither") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << false;
    QTest::newRow("Shift+Esc does neither") << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << false << false;
}

void KeyboardTest::enterAndEscapeKeepTheirMeaningOnTheBoard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, deals);
    QFETCH(bool, closes);
    auto window = openWindow();
    const Board& board = window->board();
    QVERIFY(focusBoardByTab());
    // A digit in an open cell marks the board as played.
    const Cell open = firstCell(board, false);
    walkCursorTo(open, board.BoardSize);
    pressKey(Qt::Key_1);
    QCOMPARE(board.Entries[open.x][open.y], 1);
    const int puzzle = board.LastPuzzle;

    pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window->isVisible(), !closes);
    QCOMPARE(board.LastPuzzle != puzzle, deals);
    QCOMPARE(board.Entries == board.Givens, deals);
    if (deals) {
        // A new puzzle: the cursor goes home, the focus stays on the board.
        QCOMPARE(boardKeys(*window).cursor(), (Cell{1, 1}));
        QCOMPARE(QApplication::focusWidget(), paintBox(*window));
    }
}

void KeyboardTest::theCursorSurvivesFocusAndGoesHomeOnADeal()
{
    auto window = openWindow();
    QVERIFY(focusBoardByTab());
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Down);
    const Cell moved{2, 3};
    QCOMPARE(boardKeys(*window).cursor(), moved);

    // Away to the check box and back: the cursor stays where it was.
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QCheckBox>(*window, "CB1"));
    QVERIFY(!paintBox(*window)->hasFocus());
    QVERIFY(focusBoardByTab());
    QCOMPARE(boardKeys(*window).cursor(), moved);

    // "Neues Spiel" deals: top left again.
    QTest::mouseClick(child<QPushButton>(*window, "Button1"), Qt::LeftButton);
    QCOMPARE(boardKeys(*window).cursor(), (Cell{1, 1}));

    // And a new size does the same.
    QVERIFY(focusBoardByTab());
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Down);
    QCOMPARE(boardKeys(*window).cursor(), (Cell{6, 2}));
    child<TSpinEdit>(*window, "SpinEdit1")->setValue(8);
    QCOMPARE(window->board().BoardSize, 8);
    QCOMPARE(boardKeys(*window).cursor(), (Cell{1, 1}));
    pressKey(Qt::Key_End);
    QCOMPARE(boardKeys(*window).cursor(), (Cell{8, 1}));
}

void KeyboardTest::theCursorIsDrawnOnlyWithTheKeyboardFocus()
{
    auto window = openWindow();
    const QImage plain = mousePicture(*window);
    QCOMPARE(shownPicture(*window), plain);

    QVERIFY(focusBoardByTab());
    pressKey(Qt::Key_Right);
    const QImage focused = shownPicture(*window);
    const QRect ring = cursorMarkRect(boardLayout(*window), {2, 1});
    QVERIFY(!ring.isEmpty());
    // The ring is all the difference, and all of it is the cursor's red.
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const bool inRing = ring.contains(x, y)
                && !ring.adjusted(CursorWidth, CursorWidth, -CursorWidth, -CursorWidth).contains(x, y);
            if (inRing)
                QCOMPARE(QColor(focused.pixel(x, y)), CursorRed);
            else if (focused.pixel(x, y) != plain.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) changed outside the ring").arg(x).arg(y)));
        }

    // Without the focus, the mouse player's picture again.
    pressKey(Qt::Key_Tab);
    QCOMPARE(shownPicture(*window), plain);
}

void KeyboardTest::aMouseOnlyGameShowsNoCursor()
{
    auto window = openWindow();
    TPaintBox* box = paintBox(*window);
    const Board& board = window->board();
    // Clicks on every cell with every button, the check box and a hint: the
    // pictures are the renderer's, and the board never takes the focus.
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    int turn = 0;
    for (int y = 1; y <= board.BoardSize; ++y)
        for (int x = 1; x <= board.BoardSize; ++x) {
            QTest::mouseClick(box, buttons[turn++ % 3], {}, cellCentre(*window, x, y));
            if (turn % 7 == 0)
                QTest::mouseClick(child<QCheckBox>(*window, "CB1"), Qt::LeftButton);
            if (turn % 11 == 0)
                QTest::mouseClick(child<QPushButton>(*window, "D1"), Qt::LeftButton);
            closeCongratulation(*window);
            QVERIFY(!box->hasFocus());
            QCOMPARE(shownPicture(*window), mousePicture(*window));
        }
}

void KeyboardTest::theFiveByFiveIsPlayedByKeyboard()
{
    auto window = openWindow();
    auto* spin = child<TSpinEdit>(*window, "SpinEdit1");
    const Board& board = window->board();
    // Into the selector by Tab, as a keyboard player gets there.
    for (int i = 0; i < 3; ++i)
        pressKey(Qt::Key_Tab);
    QVERIFY(spin->hasFocus());
    pressKey(Qt::Key_Backspace);
    typeKeys(QStringLiteral("5"));
    QCOMPARE(board.BoardSize, 5);

    // On to the board: the selector keeps its 5 and the 5 x 5 stays.
    QVERIFY(focusBoardByTab());
    QCOMPARE(spin->text(), QStringLiteral("5"));
    QCOMPARE(board.BoardSize, 5);
    const Cell open = firstCell(board, false);
    walkCursorTo(open, 5);
    pressKey(Qt::Key_4);
    QCOMPARE(board.Entries[open.x][open.y], 4);
    pressKey(Qt::Key_5);  // above the largest digit at 5
    QCOMPARE(board.Entries[open.x][open.y], 4);
    QCOMPARE(board.BoardSize, 5);

    // Leaving the board does not touch the selector's text.
    pressKey(Qt::Key_Tab);
    QCOMPARE(spin->text(), QStringLiteral("5"));
    QCOMPARE(board.BoardSize, 5);
}

void KeyboardTest::aBoardSolvedByKeysIsCongratulated()
{
    auto window = openWindow();
    const Board& board = window->board();
    QVERIFY(focusBoardByTab());
    QList<Cell> open;
    for (int y = 1; y <= board.BoardSize; ++y)
        for (int x = 1; x <= board.BoardSize; ++x)
            if (board.Givens[x][y] == 0)
                open.append({x, y});
    QVERIFY(!open.isEmpty());
    for (const Cell& cell : open) {
        QVERIFY(!window->congratulation());
        walkCursorTo(cell, board.BoardSize);
        pressKey(Qt::Key(Qt::Key_0 + board.Solution[cell.x][cell.y]));
    }
    QVERIFY(BoardSolved(board));
    QTRY_VERIFY(window->congratulation());
    QCOMPARE(window->congratulation()->text(), QStringLiteral("Gratulation! Aufgabe wurde erfolgreich gelöst!"));
    closeCongratulation(*window);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
