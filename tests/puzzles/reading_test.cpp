// Reading a block into the puzzle value and placing it on the board: walls, solution rows,
// givens, where a block ends, and what a trusting reader leaves out.
#include "puzzle_fixtures.h"

#include "puzzles/place_puzzle.h"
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
    return board;
}

QString solutionRow(const Board& board, int y)
{
    QString row;
    for (int x = 1; x <= board.BoardSize; ++x)
        row += QString::number(board.Solution[x][y]);
    return row;
}

QStringList givenLines(const Puzzle& puzzle)
{
    QStringList lines;
    for (const Given& given : puzzle.givens)
        lines << QString::fromStdString(givenText(given));
    return lines;
}

// Two blocks of a section of 21. [6-20 reuses the walls and solution of [6-21;
// its lines, read as givens, would land on the board ("1235": 5 at column 1, row 2).
Catalogue lastTwoBlocks()
{
    Catalogue lines{"#6", "21"};
    const Catalogue block21 = blockLines(builtInCatalogue(), 6, 21);
    lines.insert(lines.end(), block21.begin(), block21.end());
    lines.push_back("[6-20");
    lines.insert(lines.end(), block21.begin() + 1, block21.begin() + 19);
    lines.insert(lines.end(), {"11=3", "22=4", "["});
    return lines;
}

// A 5 x 5 block whose row 2 and column 3 wall lines are the line under test, every other
// wall line "1", with solution rows as given.
Catalogue blockWithLines(const std::string& walls, const std::string& solutionRow,
                         const std::string& given)
{
    return {"#5", "1", "[5-1", "1", walls, "1", "1", "1", "1", "1", walls, "1", "1",
            "12345", solutionRow, "12345", "12345", "12345", given, "["};
}

}  // namespace

class ReadingTest : public QObject {
    Q_OBJECT

private slots:
    void storedLayoutIsReadExactly_data()
    {
        QTest::addColumn<Catalogue>("catalogue");
        QTest::newRow("built-in catalogue") << builtInCatalogue();
        QTest::newRow("the section alone") << sectionLines(builtInCatalogue(), 5);
    }

    void storedLayoutIsReadExactly()
    {
        QFETCH(Catalogue, catalogue);
        const std::optional<Puzzle> puzzle = readPuzzle(catalogue, 5, 1);
        QVERIFY(puzzle);
        QCOMPARE(puzzle->number, 1);
        QCOMPARE(puzzleDifference(*puzzle, drawn5x5()), QString());
        QCOMPARE(givenLines(*puzzle), (QStringList{"34=3", "52=1"}));
    }

    // The board counts from 1 and keeps its vertical walls row first; the shared values stay.
    void placingWritesTheBoardsCells()
    {
        Board board = dirtyBoard();
        placePuzzle(board, drawn5x5());
        QCOMPARE(board.BoardSize, 5);
        const QStringList rows{"23412", "41231", "34123", "21312", "12141"};
        for (int y = 1; y <= 5; ++y)
            QCOMPARE(solutionRow(board, y), rows[y - 1]);
        // Row 1: walls after columns 2 and 3. Column 1: walls below rows 1 and 4.
        QCOMPARE(board.WallRight[1][2], 1);
        QCOMPARE(board.WallRight[1][3], 1);
        QCOMPARE(board.WallRight[1][1], 0);
        QCOMPARE(board.WallBelow[1][1], 1);
        QCOMPARE(board.WallBelow[1][4], 1);
        QCOMPARE(board.WallBelow[1][2], 0);
        QCOMPARE(board.Entries[3][4], 3);
        QCOMPARE(board.Entries[5][2], 1);
        const Grid zero{};
        QVERIFY(board.Givens == zero);
        QCOMPARE(board.LastPuzzle, -1);
        QCOMPARE(board.ShowCorrect, true);

        // Everything else: the whole puzzle read back, and nothing left outside it.
        board.snapshotGivens();
        QCOMPARE(puzzleDifference(puzzleOnBoard(board), drawn5x5()), QString());
        QCOMPARE(dealtBoardFault(board), QString());
    }

    void aMissingBlockReadsNothing_data()
    {
        QTest::addColumn<Catalogue>("catalogue");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("number");
        const Catalogue section5 = sectionLines(builtInCatalogue(), 5);
        QTest::newRow("number beyond the section") << section5 << 5 << 2;
        QTest::newRow("size without a section") << section5 << 6 << 1;
        QTest::newRow("size beyond the format") << Catalogue{"#10", "1", "[10-1", "["} << 10 << 1;
        QTest::newRow("size 0") << Catalogue{"#0", "1", "[0-1", "["} << 0 << 1;
    }

    void aMissingBlockReadsNothing()
    {
        QFETCH(Catalogue, catalogue);
        QFETCH(int, size);
        QFETCH(int, number);
        QVERIFY(!readPuzzle(catalogue, size, number));
    }

    void givensEndAtTheNextLineStartingWithBracket_data()
    {
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<QStringList>("givens");
        QTest::newRow("into the next header") << 21
            << QStringList{"12=1", "33=1", "53=4", "44=1", "65=2", "46=2"};
        QTest::newRow("into the section end") << 20 << QStringList{"11=3", "22=4"};
    }

    void givensEndAtTheNextLineStartingWithBracket()
    {
        QFETCH(int, puzzle);
        QFETCH(QStringList, givens);
        const std::optional<Puzzle> read = readPuzzle(lastTwoBlocks(), 6, puzzle);
        QVERIFY(read);
        QCOMPARE(givenLines(*read), givens);
    }

    // The line under test describes row 2's vertical and column 3's horizontal walls. The
    // border and characters that are no digits set nothing: the puzzle has no place for them.
    void wallLinesSetOneWallPerDigit_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("walls");
        QTest::newRow("one digit") << "3" << QList<int>{3};
        QTest::newRow("two digits") << "14" << QList<int>{1, 4};
        QTest::newRow("every inner wall") << "1234" << QList<int>{1, 2, 3, 4};
        QTest::newRow("not in order") << "41" << QList<int>{1, 4};
        QTest::newRow("the border and beyond") << "0567" << QList<int>{};
        QTest::newRow("a letter among digits") << "2x3" << QList<int>{2, 3};
    }

    void wallLinesSetOneWallPerDigit()
    {
        QFETCH(QString, line);
        QFETCH(QList<int>, walls);
        const std::optional<Puzzle> puzzle =
            readPuzzle(blockWithLines(line.toStdString(), "12345", "11=1"), 5, 1);
        QVERIFY(puzzle);
        Puzzle expected;
        expected.size = 5;
        for (int i = 0; i < 5; ++i) {
            expected.wallRight[i][0] = i != 1;
            expected.wallBelow[i][0] = i != 2;
            for (int column = 0; column < 5; ++column)
                expected.solution[i][column] = std::uint8_t(column + 1);
        }
        for (const int wall : walls) {
            expected.wallRight[1][wall - 1] = true;
            expected.wallBelow[2][wall - 1] = true;
        }
        expected.givens = drawnGivens({"11=1"});
        QCOMPARE(puzzleDifference(*puzzle, expected), QString());
    }

    // What does not fit the N x N cells is left out; other characters leave a cell empty.
    void whatIsNoCellIsLeftOut_data()
    {
        QTest::addColumn<QString>("solutionRow");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("readRow");
        QTest::addColumn<QStringList>("givens");
        QTest::newRow("as stored") << "54321" << "25=4" << "54321" << QStringList{"25=4"};
        QTest::newRow("a row too long") << "5432198" << "25=4" << "54321" << QStringList{"25=4"};
        QTest::newRow("a row too short") << "543" << "25=4" << "54300" << QStringList{"25=4"};
        QTest::newRow("a letter") << "54x21" << "25=4" << "54021" << QStringList{"25=4"};
        QTest::newRow("a given beyond the last column") << "54321" << "62=4" << "54321" << QStringList{};
        QTest::newRow("a given in row 0") << "54321" << "20=4" << "54321" << QStringList{};
        QTest::newRow("a given of letters") << "54321" << "2a=4" << "54321" << QStringList{};
    }

    void whatIsNoCellIsLeftOut()
    {
        QFETCH(QString, solutionRow);
        QFETCH(QString, given);
        QFETCH(QString, readRow);
        QFETCH(QStringList, givens);
        const std::optional<Puzzle> puzzle =
            readPuzzle(blockWithLines("1", solutionRow.toStdString(), given.toStdString()), 5, 1);
        QVERIFY(puzzle);
        QString row;
        for (int column = 0; column < MaxPuzzleSize; ++column)
            row += QString::number(puzzle->solution[1][column]);
        QCOMPARE(row, readRow + "0000");
        QCOMPARE(givenLines(*puzzle), givens);
    }
};

QTEST_APPLESS_MAIN(ReadingTest)
#include "reading_test.moc"
