// Reading a block into the board: walls, solution rows, givens and where a block ends.
#include "puzzle_fixtures.h"

#include "puzzles/deal.h"

#include <QtTest>

using namespace quimbel;
using namespace quimbel::testing;

namespace {

constexpr Orientation AsStored{false, false, false};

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
        RandomSource random = randomFor(AsStored, 1, -1);
        QCOMPARE(dealPuzzle(board, catalogue, 5, random), DealResult::Dealt);

        Board expected = pictured5x5();
        expected.snapshotGivens();
        expected.LastPuzzle = 1;
        expected.ShowCorrect = true;
        expected.CellSize = 61;
        expected.DigitSize = 27;
        QCOMPARE(boardDifference(board, expected), QString());

        QCOMPARE(regionsOf(board).size(), std::size_t(9));
        const QStringList rows{"23412", "41231", "34123", "21312", "12141"};
        for (int y = 1; y <= 5; ++y)
            QCOMPARE(solutionRow(board, y), rows[y - 1]);
        int givens = 0;
        for (int x = 1; x <= 5; ++x)
            for (int y = 1; y <= 5; ++y)
                givens += board.Givens[x][y] != 0;
        QCOMPARE(givens, 2);
        QCOMPARE(board.Givens[3][4], 3);
        QCOMPARE(board.Givens[5][2], 1);
    }

    void everyOrientationIsDealtInOrder_data()
    {
        QTest::addColumn<Orientation>("orientation");
        for (const Orientation orientation : allOrientations())
            QTest::newRow(qPrintable(describe(orientation))) << orientation;
    }

    // Transpose, then rows, then columns, from the three draws after the number.
    void everyOrientationIsDealtInOrder()
    {
        QFETCH(Orientation, orientation);
        Board board;
        board.LastPuzzle = -1;
        RandomSource random = randomFor(orientation, 1, -1);
        QCOMPARE(dealPuzzle(board, printedSection5(), 5, random), DealResult::Dealt);
        Board expected = oriented(pictured5x5(), orientation);
        expected.LastPuzzle = 1;
        QCOMPARE(boardDifference(board, expected), QString());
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
        board.LastPuzzle = -1;
        RandomSource random = randomFor(AsStored, 21, -1, puzzle);
        QCOMPARE(dealPuzzle(board, lastTwoBlocks(), 6, random), DealResult::Dealt);
        QCOMPARE(board.LastPuzzle, puzzle);
        Grid expected{};
        for (qsizetype i = 0; i + 2 < givens.size(); i += 3)
            expected[givens[i]][givens[i + 1]] = givens[i + 2];
        Board expectedBoard = board;
        expectedBoard.Entries = expectedBoard.Givens = expected;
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
        board.LastPuzzle = -1;
        RandomSource random = randomFor(AsStored, 1, -1);
        QCOMPARE(dealPuzzle(board, catalogue, 5, random), DealResult::Dealt);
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
