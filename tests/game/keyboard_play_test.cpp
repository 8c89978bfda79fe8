// The keyboard cursor's steps and typing a digit into a cell.
#include "game/board_cursor.h"
#include "game/enter_digit.h"

#include <QtTest>

#include "game_support.h"

using namespace quimbel;
using game_test::boardFromMap;

class KeyboardPlayTest : public QObject {
    Q_OBJECT

private slots:
    void cursorStepsStopAtTheEdges_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<CursorStep>("step");
        QTest::addColumn<int>("toX");
        QTest::addColumn<int>("toY");
        QTest::newRow("right inside") << 6 << 3 << 2 << CursorStep::Right << 4 << 2;
        QTest::newRow("right at the edge") << 6 << 6 << 2 << CursorStep::Right << 6 << 2;
        QTest::newRow("left inside") << 6 << 3 << 2 << CursorStep::Left << 2 << 2;
        QTest::newRow("left at the edge") << 6 << 1 << 4 << CursorStep::Left << 1 << 4;
        QTest::newRow("up inside") << 7 << 5 << 7 << CursorStep::Up << 5 << 6;
        QTest::newRow("up at the edge") << 7 << 5 << 1 << CursorStep::Up << 5 << 1;
        QTest::newRow("down inside") << 8 << 1 << 7 << CursorStep::Down << 1 << 8;
        QTest::newRow("down at the edge") << 8 << 1 << 8 << CursorStep::Down << 1 << 8;
        QTest::newRow("row start") << 8 << 5 << 3 << CursorStep::RowStart << 1 << 3;
        QTest::newRow("row end") << 5 << 2 << 4 << CursorStep::RowEnd << 5 << 4;
        QTest::newRow("one cell board") << 1 << 1 << 1 << CursorStep::Down << 1 << 1;
        // A cursor left from an 8 x 8 board lands inside the smaller one.
        QTest::newRow("outside a smaller board") << 6 << 8 << 7 << CursorStep::Left << 5 << 6;
        QTest::newRow("no board") << 0 << 3 << 3 << CursorStep::Right << 1 << 1;
    }

    void cursorStepsStopAtTheEdges()
    {
        QFETCH(int, n);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(CursorStep, step);
        QFETCH(int, toX);
        QFETCH(int, toY);
        const Cell moved = stepCursor({x, y}, step, n);
        QCOMPARE(moved.x, toX);
        QCOMPARE(moved.y, toY);
    }

    void enterDigitTakesOpenCellsAndDigitsUpToTheLargest_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("digit");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("largest at 6") << 6 << 2 << 3 << 4 << true;
        QTest::newRow("above the largest at 6") << 6 << 2 << 3 << 5 << false;
        QTest::newRow("largest at 7") << 7 << 2 << 3 << 5 << true;
        QTest::newRow("above the largest at 7") << 7 << 2 << 3 << 6 << false;
        QTest::newRow("largest at 8") << 8 << 8 << 8 << 7 << true;
        QTest::newRow("above the largest at 8") << 8 << 8 << 8 << 8 << false;
        QTest::newRow("one at 5") << 5 << 5 << 1 << 1 << true;
        QTest::newRow("empty") << 6 << 2 << 3 << 0 << true;
        QTest::newRow("negative") << 6 << 2 << 3 << -1 << false;
        QTest::newRow("a given") << 6 << 1 << 1 << 2 << false;
        QTest::newRow("emptying a given") << 6 << 1 << 1 << 0 << false;
        QTest::newRow("column off the board") << 6 << 7 << 1 << 1 << false;
        QTest::newRow("row 0") << 6 << 1 << 0 << 1 << false;
    }

    void enterDigitTakesOpenCellsAndDigitsUpToTheLargest()
    {
        QFETCH(int, n);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, digit);
        QFETCH(bool, accepted);
        Board board;
        board.BoardSize = n;
        board.Givens[1][1] = board.Entries[1][1] = 3;
        board.Entries[2][3] = 1;
        board.Entries[8][8] = board.Entries[5][1] = 2;
        const Board before = board;
        QCOMPARE(enterDigit(board, {x, y}, digit) == Refusal::None, accepted);
        if (accepted)
            QCOMPARE(board.Entries[x][y], digit);
        // Nothing else changes, and a refused digit changes nothing at all.
        for (int i = 0; i < GridDim; ++i)
            for (int j = 0; j < GridDim; ++j)
                if (!accepted || i != x || j != y)
                    QCOMPARE(board.Entries[i][j], before.Entries[i][j]);
        QCOMPARE(board.Givens, before.Givens);
    }

    void enterDigitOnABoardTooLargeForTheGridsIsRefused()
    {
        Board board;
        board.BoardSize = MaxBoardSize + 1;
        QCOMPARE(enterDigit(board, {1, 1}, 1), Refusal::OffBoard);
        QCOMPARE(board.Entries[1][1], 0);
    }
};

QTEST_GUILESS_MAIN(KeyboardPlayTest)
#include "keyboard_play_test.moc"
