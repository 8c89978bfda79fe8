// Clearing the board, the givens snapshot and the largest digit of the click cycle.
#include "game/board.h"

#include <QtTest>

using namespace quimbel;

namespace {

// A grid whose every position, index 0 and 10 included, holds a different non-zero value.
Grid patterned(std::int32_t base)
{
    Grid grid{};
    for (int i = 0; i < GridDim; ++i)
        for (int j = 0; j < GridDim; ++j)
            grid[i][j] = base + i * GridDim + j;
    return grid;
}

}  // namespace

class BoardTest : public QObject {
    Q_OBJECT

private slots:
    void clearZeroesEveryGridAndKeepsTheGameValues()
    {
        Board board;
        board.BoardSize = 7;
        board.Solution = patterned(1);
        board.Givens = patterned(200);
        board.Entries = patterned(400);
        board.WallRight = patterned(600);
        board.WallBelow = patterned(800);
        board.LastPuzzle = 12;
        board.Busy = true;
        board.ShowCorrect = true;
        board.CellSize = 51;
        board.DigitSize = 23;

        board.clear();

        const Grid zero{};
        QVERIFY(board.Solution == zero);
        QVERIFY(board.Givens == zero);
        QVERIFY(board.Entries == zero);
        QVERIFY(board.WallRight == zero);
        QVERIFY(board.WallBelow == zero);
        QCOMPARE(board.BoardSize, 7);
        QCOMPARE(board.LastPuzzle, 12);
        QCOMPARE(board.Busy, true);
        QCOMPARE(board.ShowCorrect, true);
        QCOMPARE(board.CellSize, 51);
        QCOMPARE(board.DigitSize, 23);
    }

    void snapshotCopiesEveryEntryIntoGivens()
    {
        Board board;
        board.BoardSize = 6;
        board.Solution = patterned(1);
        board.Givens = patterned(200);
        board.Entries = patterned(400);
        board.WallRight = patterned(600);
        board.WallBelow = patterned(800);

        board.snapshotGivens();

        QVERIFY(board.Givens == patterned(400));
        QVERIFY(board.Entries == patterned(400));
        QVERIFY(board.Solution == patterned(1));
        QVERIFY(board.WallRight == patterned(600));
        QVERIFY(board.WallBelow == patterned(800));
    }

    void maxDigit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("largest");
        QTest::newRow("5") << 5 << 4;
        QTest::newRow("6") << 6 << 4;
        QTest::newRow("7") << 7 << 5;
        QTest::newRow("8") << 8 << 7;
        QTest::newRow("4") << 4 << 3;
        QTest::newRow("9") << 9 << 8;
        QTest::newRow("10") << 10 << 9;
    }

    void maxDigit()
    {
        QFETCH(int, size);
        QFETCH(int, largest);
        QCOMPARE(MaxDigit(size), largest);
    }
};

QTEST_APPLESS_MAIN(BoardTest)
#include "board_test.moc"
