// Dealing: which number comes, sizes without a section and the board a deal leaves.
#include "puzzle_fixtures.h"

#include "game/play.h"
#include "puzzles/deal.h"
#include "puzzles/read_puzzle.h"

#include <QtTest>

#include <climits>
#include <set>
#include <string>

using namespace quimbel;
using namespace quimbel::testing;

namespace {

// Three 6 x 6 puzzles with the walls and solution of [6-21, told apart by their givens.
Catalogue threePuzzles()
{
    const Catalogue block = blockLines(builtInCatalogue(), 6, 21);
    const Catalogue body(block.begin() + 1, block.begin() + 19);
    const std::vector<Catalogue> givens{{"12=1"}, {"33=1", "53=4"}, {"44=1", "65=2", "46=2"}};
    Catalogue lines{"#6", "3"};
    for (int k = 3; k >= 1; --k) {
        lines.push_back(blockHeader(6, k));
        lines.insert(lines.end(), body.begin(), body.end());
        lines.insert(lines.end(), givens[std::size_t(k - 1)].begin(), givens[std::size_t(k - 1)].end());
    }
    lines.push_back("[");
    return lines;
}

// The eight boards that puzzle k of the section can be dealt as, in allOrientations' order.
std::vector<Board> orientationsOf(const Catalogue& catalogue, int n, int k)
{
    std::vector<Board> boards;
    for (const Orientation orientation : allOrientations())
        boards.push_back(readAndOriented(catalogue, n, k, orientation));
    return boards;
}

// Which of the boards the dealt board equals in its grids, or -1.
int matchingOrientation(const Board& dealt, const std::vector<Board>& boards)
{
    for (std::size_t i = 0; i < boards.size(); ++i)
        if (gridDifference(dealt, boards[i]).isEmpty())
            return int(i);
    return -1;
}

// A board in the middle of a game: a 7 x 7 deal with some cells clicked.
Board boardInPlay()
{
    Board board;
    board.LastPuzzle = -1;
    RandomSource random(11);
    dealPuzzle(board, builtInCatalogue(), 7, random);
    for (int x = 1; x <= 7; ++x)
        for (int click = 0; click < x; ++click)
            cycleCell(board, x, 8 - x);
    board.ShowCorrect = true;
    return board;
}

// Sections the board cannot hold; a deal must not read them.
Catalogue oversizedSections()
{
    Catalogue lines;
    for (const char* size : {"11", "2147483647"}) {
        const std::string n(size);
        lines.insert(lines.end(), {"#" + n, "1", "[" + n + "-1"});
        for (int line = 0; line < 33; ++line)
            lines.push_back("12345678910");
        lines.insert(lines.end(), {"99=9", "["});
    }
    return lines;
}

}  // namespace

class DealingTest : public QObject {
    Q_OBJECT

private slots:
    // The order of the draws: the number (again while it repeats the last), then transpose,
    // rows and columns. The values were worked out by hand from the engine's output for this
    // seed and are kept fixed; two of the deals draw their number again.
    void theDrawOrderIsFixed()
    {
        struct Expected {
            int puzzle;
            int orientation;  // index into allOrientations(): bit 0 transpose, 1 rows, 2 columns
        };
        const Expected expected[] = {{12, 4}, {15, 5}, {9, 6}, {3, 1},
                                     {7, 3}, {8, 7}, {7, 7}, {18, 2}};
        const Catalogue& catalogue = builtInCatalogue();
        Board board;
        board.LastPuzzle = -1;
        RandomSource random(20261222u);
        for (const Expected& deal : expected) {
            QCOMPARE(dealPuzzle(board, catalogue, 7, random), DealResult::Dealt);
            QCOMPARE(board.LastPuzzle, deal.puzzle);
            QCOMPARE(matchingOrientation(board, orientationsOf(catalogue, 7, deal.puzzle)),
                     deal.orientation);
        }
    }

    void dealsNeverRepeatAndReachEveryPuzzle_data()
    {
        QTest::addColumn<Catalogue>("catalogue");
        QTest::addColumn<int>("size");
        QTest::newRow("three puzzles") << threePuzzles() << 6;
        for (int n = FirstCatalogueSize; n <= LastCatalogueSize; ++n)
            if (puzzlesInSection(n) > 1)
                QTest::newRow(qPrintable(QString("built-in %1").arg(n))) << builtInCatalogue() << n;
    }

    void dealsNeverRepeatAndReachEveryPuzzle()
    {
        QFETCH(Catalogue, catalogue);
        QFETCH(int, size);
        const int count = sectionCount(catalogue, size);
        QVERIFY(count >= 2);
        std::vector<std::vector<Board>> orientations{{}};
        for (int k = 1; k <= count; ++k)
            orientations.push_back(orientationsOf(catalogue, size, k));

        Board board;
        board.LastPuzzle = -1;
        RandomSource random(2024u + unsigned(size));
        std::set<int> puzzlesSeen;
        std::set<int> orientationsSeen;
        for (int deal = 0; deal < 1000; ++deal) {
            const int before = board.LastPuzzle;
            QCOMPARE(dealPuzzle(board, catalogue, size, random), DealResult::Dealt);
            const int k = board.LastPuzzle;
            QVERIFY2(k >= 1 && k <= count, qPrintable(QString::number(k)));
            QVERIFY2(k != before, qPrintable(QString("puzzle %1 twice in a row").arg(k)));
            QCOMPARE(board.BoardSize, size);
            const int orientation = matchingOrientation(board, orientations[std::size_t(k)]);
            QVERIFY2(orientation >= 0, qPrintable(QString("deal %1 is not puzzle %2").arg(deal).arg(k)));
            QVERIFY2(dealtBoardFault(board).isEmpty(), qPrintable(dealtBoardFault(board)));
            puzzlesSeen.insert(k);
            orientationsSeen.insert(orientation);
        }
        QCOMPARE(int(puzzlesSeen.size()), count);
        QCOMPARE(orientationsSeen.size(), std::size_t(8));
    }

    void aSizeChangeLetsTheLastPuzzleComeAgain_data()
    {
        QTest::addColumn<Catalogue>("catalogue");
        QTest::addColumn<int>("size");
        QTest::newRow("three puzzles") << threePuzzles() << 6;
        QTest::newRow("built-in 8") << builtInCatalogue() << 8;
    }

    void aSizeChangeLetsTheLastPuzzleComeAgain()
    {
        QFETCH(Catalogue, catalogue);
        QFETCH(int, size);
        Board board;
        board.LastPuzzle = -1;
        RandomSource random(5);
        int again = 0;
        for (int round = 0; round < 200; ++round) {
            QCOMPARE(dealPuzzle(board, catalogue, size, random), DealResult::Dealt);
            const int played = board.LastPuzzle;
            board.LastPuzzle = -1;
            QCOMPARE(dealPuzzle(board, catalogue, size, random), DealResult::Dealt);
            again += board.LastPuzzle == played;
        }
        QVERIFY(again > 0);
    }

    void aOnePuzzleSectionDealsItsPuzzleAgain_data()
    {
        QTest::addColumn<Catalogue>("catalogue");
        QTest::addColumn<int>("size");
        QTest::newRow("built-in 5") << builtInCatalogue() << 5;
        QTest::newRow("one 7x7 puzzle") << oneBlockCatalogue(blockLines(builtInCatalogue(), 7, 20), 7) << 7;
    }

    void aOnePuzzleSectionDealsItsPuzzleAgain()
    {
        QFETCH(Catalogue, catalogue);
        QFETCH(int, size);
        Board board;
        board.LastPuzzle = -1;
        RandomSource random(3);
        for (int deal = 0; deal < 20; ++deal) {
            QCOMPARE(dealPuzzle(board, catalogue, size, random), DealResult::Dealt);
            QCOMPARE(board.LastPuzzle, 1);
            QVERIFY2(dealtBoardFault(board).isEmpty(), qPrintable(dealtBoardFault(board)));
        }
    }

    void aSizeWithoutASectionLeavesTheBoard_data()
    {
        QTest::addColumn<Catalogue>("catalogue");
        QTest::addColumn<int>("size");
        for (const int n : {0, -1, 1, 2, 3, 4, 9, 10, 11, INT_MAX, INT_MIN})
            QTest::newRow(qPrintable(QString("built-in %1").arg(n))) << builtInCatalogue() << n;
        QTest::newRow("a section of 11") << oversizedSections() << 11;
        QTest::newRow("a section of the largest int") << oversizedSections() << INT_MAX;
        QTest::newRow("count 0") << Catalogue{"#6", "0", "["} << 6;
        QTest::newRow("counted blocks missing") << Catalogue{"#6", "2", "["} << 6;
        QTest::newRow("count not a number") << Catalogue{"#6", "2a", "[6-1", "["} << 6;
        QTest::newRow("count line missing") << Catalogue{"#6"} << 6;
        QTest::newRow("empty catalogue") << Catalogue{} << 6;
    }

    void aSizeWithoutASectionLeavesTheBoard()
    {
        QFETCH(Catalogue, catalogue);
        QFETCH(int, size);
        Board board = boardInPlay();
        QCOMPARE(board.BoardSize, 7);
        const Board before = board;
        RandomSource random(8);
        QCOMPARE(dealPuzzle(board, catalogue, size, random), DealResult::NoSection);
        QCOMPARE(boardDifference(board, before), QString());
    }

    void aDealShowsTheGivensAndNothingElse_data()
    {
        QTest::addColumn<int>("size");
        for (int n = FirstCatalogueSize; n <= LastCatalogueSize; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    // Starts from a played board of another size, so that leftovers would show.
    void aDealShowsTheGivensAndNothingElse()
    {
        QFETCH(int, size);
        const Catalogue& catalogue = builtInCatalogue();
        RandomSource random(17);
        for (int deal = 0; deal < 30; ++deal) {
            Board board = boardInPlay();
            board.LastPuzzle = -1;
            QCOMPARE(dealPuzzle(board, catalogue, size, random), DealResult::Dealt);
            const Catalogue block = blockLines(catalogue, size, board.LastPuzzle);
            const int givenLines = int(block.size()) - firstGivenOffset(size);
            int givens = 0;
            for (int x = 0; x < GridDim; ++x)
                for (int y = 0; y < GridDim; ++y) {
                    QCOMPARE(board.Entries[x][y], board.Givens[x][y]);
                    if (board.Givens[x][y] != 0) {
                        ++givens;
                        QCOMPARE(board.Givens[x][y], board.Solution[x][y]);
                    }
                }
            QCOMPARE(givens, givenLines);
            QVERIFY(!BoardSolved(board));
        }
    }
};

QTEST_APPLESS_MAIN(DealingTest)
#include "dealing_test.moc"
