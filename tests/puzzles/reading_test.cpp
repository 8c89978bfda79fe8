// Reading a block into the board: walls, solution rows, givens and where a block ends.
#include "puzzle_fixtures.h"

#include "puzzle_logic/regions.h"
#include "puzzles/board_puzzle.h"
#include "puzzles/read_puzzle.h"

#include <QtTest>

using namespace quimbel;
using namespace quimbel::testing;

namespace {

// A board that holds something in every position, so that leftovers show.
Board dirtyBoard()
{
    Board board;
    Grid sevens{};
    for (auto& column : sevens)
        column.fill(7);
    board.BoardSize = 8;
    board.Solution = board.Givens = board.Entries = board.WallRight = board.WallBelow = sevens;
    board.LastPuzzle = -1;
    board.ShowCorrect = true;
    board.CellSize = 61;
    board.DigitSize = 27;
    return board;
}

QString solutionRow(const Board& board, int y)
{
    QString row;
    for (int x = 1; x <= board.BoardSize; ++x)
        row += QString::number(board.Solution[x][y]);
    return row;
}

// Two blocks of a section of 21. [6-20 reuses the walls and solution of [6-21;
// its lines, read as givens, would land on the board ("1235": 5 at column 1, row 2).
Catalogue lastTwoBlocks()
{
    Catalogue lines{"#6", "21"};
    const Catalogue block21 = printedBlock6_21();
    lines.insert(lines.end(), block21.begin(), block21.end());
    lines.push_back("[6-20");
    lines.insert(lines.end(), block21.begin() + 1, block21.begin() + 19);
    lines.insert(lines.end(), {"11=3", "22=4", "["});
    return lines;
}

}  // namespace

class ReadingTest : public QObject {
    Q_OBJECT

private slots:
    void storedLayoutIsReadExactly_data()
    {
        QTest::addColumn<Catalogue>("catalogue");
        QTest::newRow("built-in catalogue") << builtInCatalogue();
        QTest::newRow("the section alone") << printedSection5();
    }

    void storedLayoutIsReadExactly()
    {
        QFETCH(Catalogue, catalogue);
        Board board = dirtyBoard();
        QVERIFY(readPuzzle(board, catalogue, 5, 1));

        Board expected = pictured5x5();
        expected.LastPuzzle = -1;
        expected.ShowCorrect = true;
        expected.CellSize = 61;
        expected.DigitSize = 27;
        QCOMPARE(boardDifference(board, expected), QString());

        QCOMPARE(findRegions(puzzleOnBoard(board)).count, 9);
        const QStringList rows{"23412", "41231", "34123", "21312", "12141"};
        for (int y = 1; y <= 5; ++y)
            QCOMPARE(solutionRow(board, y), rows[y - 1]);
        int givens = 0;
        for (int x = 1; x <= 5; ++x)
            for (int y = 1; y <= 5; ++y)
                givens += board.Entries[x][y] != 0;
        QCOMPARE(givens, 2);
        QCOMPARE(board.Entries[3][4], 3);
        QCOMPARE(board.Entries[5][2], 1);
    }

    void aMissingBlockLeavesTheBoard_data()
    {
        QTest::addColumn<Catalogue>("catalogue");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("number");
        QTest::newRow("number beyond the section") << printedSection5() << 5 << 2;
        QTest::newRow("size without a section") << printedSection5() << 6 << 1;
        QTest::newRow("size beyond the format") << Catalogue{"#10", "1", "[10-1", "["} << 10 << 1;
        QTest::newRow("size 0") << Catalogue{"#0", "1", "[0-1", "["} << 0 << 1;
    }

    void aMissingBlockLeavesTheBoard()
    {
        QFETCH(Catalogue, catalogue);
        QFETCH(int, size);
        QFETCH(int, number);
        Board board = dirtyBoard();
        const Board before = board;
        QVERIFY(!readPuzzle(board, catalogue, size, number));
        QCOMPARE(boardDifference(board, before), QString());
    }

    void givensEndAtTheNextLineStartingWithBracket_data()
    {
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<QList<int>>("givens");
        QTest::newRow("into the next header") << 21
            << QList<int>{1, 2, 1, 3, 3, 1, 5, 3, 4, 4, 4, 1, 6, 5, 2, 4, 6, 2};
        QTest::newRow("into the section end") << 20 << QList<int>{1, 1, 3, 2, 2, 4};
    }

    void givensEndAtTheNextLineStartingWithBracket()
    {
        QFETCH(int, puzzle);
        QFETCH(QList<int>, givens);
        Board board;
        QVERIFY(readPuzzle(board, lastTwoBlocks(), 6, puzzle));
        Grid expected{};
        for (qsizetype i = 0; i + 2 < givens.size(); i += 3)
            expected[givens[i]][givens[i + 1]] = givens[i + 2];
        Board expectedBoard = board;
        expectedBoard.Entries = expected;
        QCOMPARE(gridDifference(board, expectedBoard), QString());
    }

    void wallLinesSetOneWallPerDigit_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("walls");
        QTest::newRow("one digit") << "3" << QList<int>{3};
        QTest::newRow("two digits") << "14" << QList<int>{1, 4};
        QTest::newRow("every inner wall") << "1234" << QList<int>{1, 2, 3, 4};
        QTest::newRow("not in order") << "41" << QList<int>{1, 4};
    }

    // The line under test describes row 2's vertical and column 3's horizontal
    // walls; every other wall line holds "1".
    void wallLinesSetOneWallPerDigit()
    {
        QFETCH(QString, line);
        QFETCH(QList<int>, walls);
        const std::string tested = line.toStdString();
        const Catalogue catalogue{"#5", "1", "[5-1", "1", tested, "1", "1", "1",
                                  "1", "1", tested, "1", "1",
                                  "12345", "12345", "12345", "12345", "12345", "["};
        Board board;
        QVERIFY(readPuzzle(board, catalogue, 5, 1));
        Grid wallRight{}, wallBelow{};
        for (int i = 1; i <= 5; ++i) {
            wallRight[i][1] = 1;
            wallBelow[i][1] = 1;
        }
        wallRight[2][1] = wallBelow[3][1] = 0;
        for (const int wall : walls) {
            wallRight[2][wall] = 1;
            wallBelow[3][wall] = 1;
        }
        Board expected = board;
        expected.WallRight = wallRight;
        expected.WallBelow = wallBelow;
        QCOMPARE(gridDifference(board, expected), QString());
    }
};

QTEST_APPLESS_MAIN(ReadingTest)
#include "reading_test.moc"
