// Cycling a cell, the hint and the completion test on small hand-made boards.
#include "game/board.h"
#include "puzzle_logic/format.h"
#include "game/play.h"
#include "puzzle_logic/random.h"

#include <QtTest>

#include <algorithm>
#include <utility>
#include <vector>

using namespace quimbel;

namespace {

using CellXY = std::pair<int, int>;

// Marks an edit that puts a digit other than the solution's into the cell.
constexpr int WrongDigit = -1;

// A solved board of size n with two givens, (1, 1) and (n, 2); the digits need
// not keep the puzzle's rules for these actions.
Board solvedBoard(int n)
{
    Board board;
    board.BoardSize = n;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            board.Solution[x][y] = board.Entries[x][y] = 1 + (3 * x + y) % MaxDigit(n);
    board.Givens[1][1] = board.Entries[1][1];
    board.Givens[n][2] = board.Entries[n][2];
    return board;
}

// solutionless holds (x, y) pairs whose solution digit becomes 0; edits holds
// (x, y, value) triples written into Entries afterwards.
Board editedBoard(int n, const QList<int>& solutionless, const QList<int>& edits)
{
    Board board = solvedBoard(n);
    for (qsizetype i = 0; i + 1 < solutionless.size(); i += 2)
        board.Solution[solutionless[i]][solutionless[i + 1]] = 0;
    for (qsizetype i = 0; i + 2 < edits.size(); i += 3) {
        const int x = edits[i], y = edits[i + 1];
        board.Entries[x][y] = edits[i + 2] == WrongDigit
            ? board.Solution[x][y] % MaxDigit(n) + 1 : edits[i + 2];
    }
    return board;
}

QList<int> everyCellEmptied(int n)
{
    QList<int> edits;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            edits << x << y << 0;
    return edits;
}

// (x, y, 0) for each (x, y) pair of cells.
QList<int> emptied(const QList<int>& cells)
{
    QList<int> edits;
    for (qsizetype i = 0; i + 1 < cells.size(); i += 2)
        edits << cells[i] << cells[i + 1] << 0;
    return edits;
}

QList<int> everyCell(int n)
{
    QList<int> cells;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            cells << x << y;
    return cells;
}

// (x, y) pairs of every cell of an n x n board but the two givens of solvedBoard.
QList<int> everyOpenCell(int n)
{
    QList<int> cells;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            if (!(x == 1 && y == 1) && !(x == n && y == 2))
                cells << x << y;
    return cells;
}

// Every position of the whole grid, borders included, where Entries differ.
std::vector<CellXY> changedEntries(const Board& before, const Board& after)
{
    std::vector<CellXY> cells;
    for (int x = 0; x < GridDim; ++x)
        for (int y = 0; y < GridDim; ++y)
            if (before.Entries[x][y] != after.Entries[x][y])
                cells.emplace_back(x, y);
    return cells;
}

}  // namespace

class PlayTest : public QObject {
    Q_OBJECT

private slots:
    void cyclingRunsUpToMaxDigitAndBackToEmpty_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("sequence");
        QTest::newRow("5 from empty") << 5 << 0 << QList<int>{1, 2, 3, 4, 0};
        QTest::newRow("6 from empty") << 6 << 0 << QList<int>{1, 2, 3, 4, 0};
        QTest::newRow("7 from empty") << 7 << 0 << QList<int>{1, 2, 3, 4, 5, 0};
        QTest::newRow("8 from empty") << 8 << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 0};
        QTest::newRow("7 from 4, twice round") << 7 << 4 << QList<int>{5, 0, 1, 2, 3, 4, 5, 0};
        QTest::newRow("6 from the largest") << 6 << 4 << QList<int>{0, 1};
    }

    void cyclingRunsUpToMaxDigitAndBackToEmpty()
    {
        QFETCH(int, size);
        QFETCH(int, start);
        QFETCH(QList<int>, sequence);
        // A cell off the diagonal, so that exchanging column and row shows.
        const int x = size, y = size - 1;
        Board board = editedBoard(size, {}, {x, y, start});
        Board expected = board;
        for (const int digit : sequence) {
            cycleCell(board, x, y);
            expected.Entries[x][y] = digit;
            QVERIFY2(board == expected, qPrintable(QString("expected %1").arg(digit)));
        }
    }

    void clickingAGivenChangesNothing_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("5, top left") << 5 << 1 << 1;
        QTest::newRow("8, right edge") << 8 << 8 << 2;
    }

    void clickingAGivenChangesNothing()
    {
        QFETCH(int, size);
        QFETCH(int, x);
        QFETCH(int, y);
        Board board = solvedBoard(size);
        QVERIFY(board.Givens[x][y] != 0);
        // An entry that differs from the given must not be moved either.
        board.Entries[x][y] = 0;
        const Board before = board;
        for (int click = 0; click <= MaxDigit(size); ++click) {
            cycleCell(board, x, y);
            QVERIFY(board == before);
        }
    }

    void clicksOffTheBoardAreIgnored_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("column 0") << 6 << 0 << 3;
        QTest::newRow("row 0") << 6 << 3 << 0;
        QTest::newRow("column N+1") << 6 << 7 << 3;
        QTest::newRow("row N+1") << 6 << 3 << 7;
        QTest::newRow("inside the grid, beyond the board") << 5 << 10 << 10;
        QTest::newRow("negative") << 7 << -1 << 2;
        QTest::newRow("past the grid") << 8 << 11 << 1;
        QTest::newRow("largest int") << 8 << 2147483647 << 2147483647;
        QTest::newRow("smallest int") << 8 << (-2147483647 - 1) << 1;
        QTest::newRow("no board dealt") << 0 << 1 << 1;
    }

    void clicksOffTheBoardAreIgnored()
    {
        QFETCH(int, size);
        QFETCH(int, x);
        QFETCH(int, y);
        Board board = editedBoard(size == 0 ? 5 : size, {}, everyCellEmptied(size == 0 ? 5 : size));
        board.BoardSize = size;
        const Board before = board;
        cycleCell(board, x, y);
        QVERIFY(board == before);
    }

    void hintNeedsTwoCellsToFill_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("solutionless");
        QTest::addColumn<QList<int>>("edits");
        QTest::newRow("solved") << 6 << QList<int>{} << QList<int>{};
        QTest::newRow("one empty") << 7 << QList<int>{} << QList<int>{2, 5, 0};
        QTest::newRow("one wrong") << 8 << QList<int>{} << QList<int>{8, 1, WrongDigit};
        QTest::newRow("one empty, the others lack a solution digit")
            << 5 << QList<int>{1, 3, 2, 3, 5, 5} << QList<int>{4, 4, 0, 1, 3, 2, 2, 3, 0};
    }

    void hintNeedsTwoCellsToFill()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, solutionless);
        QFETCH(QList<int>, edits);
        Board board = editedBoard(size, solutionless, edits);
        const Board before = board;
        for (unsigned seed = 1; seed <= 5; ++seed) {
            RandomSource random(seed);
            QVERIFY(!giveHint(board, random));
            QVERIFY(board == before);
        }
    }

    void hintFillsExactlyOneCellToFill_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("solutionless");
        QTest::addColumn<QList<int>>("edits");
        QTest::addColumn<QList<int>>("fillable");  // (x, y) pairs the hint may fill
        QTest::newRow("two empty") << 5 << QList<int>{} << QList<int>{2, 4, 0, 5, 5, 0}
                                   << QList<int>{2, 4, 5, 5};
        QTest::newRow("two wrong") << 6 << QList<int>{} << QList<int>{1, 6, WrongDigit, 6, 1, WrongDigit}
                                   << QList<int>{1, 6, 6, 1};
        QTest::newRow("empty and wrong")
            << 7 << QList<int>{} << QList<int>{3, 3, 0, 7, 7, WrongDigit, 1, 7, 0, 4, 2, WrongDigit}
            << QList<int>{3, 3, 7, 7, 1, 7, 4, 2};
        QTest::newRow("all open cells empty") << 8 << QList<int>{} << emptied(everyOpenCell(8))
                                              << everyOpenCell(8);
        // (2, 2) and (3, 3) hold digits, (4, 4) its old one, all without a solution digit.
        QTest::newRow("solutionless cells holding digits are not filled")
            << 6 << QList<int>{2, 2, 3, 3, 4, 4} << QList<int>{2, 2, 3, 3, 3, 1, 5, 1, 0, 1, 5, 0}
            << QList<int>{5, 1, 1, 5};
    }

    void hintFillsExactlyOneCellToFill()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, solutionless);
        QFETCH(QList<int>, edits);
        QFETCH(QList<int>, fillable);
        const Board before = editedBoard(size, solutionless, edits);
        std::vector<CellXY> toFill;
        for (qsizetype i = 0; i + 1 < fillable.size(); i += 2)
            toFill.emplace_back(fillable[i], fillable[i + 1]);
        for (unsigned seed = 1; seed <= 25; ++seed) {
            Board board = before;
            RandomSource random(seed);
            QVERIFY(giveHint(board, random));
            const std::vector<CellXY> changed = changedEntries(before, board);
            QCOMPARE(changed.size(), std::size_t(1));
            const auto [x, y] = changed.front();
            QVERIFY2(std::find(toFill.begin(), toFill.end(), changed.front()) != toFill.end(),
                     qPrintable(QStringLiteral("filled (%1, %2)").arg(x).arg(y)));
            QCOMPARE(board.Entries[x][y], board.Solution[x][y]);
            board.Entries = before.Entries;
            QVERIFY(board == before);
        }
    }

    void hintDrawOrder_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // The first pair of draws below 6 that hits (2, 5) or (5, 2), read as (column, row),
        // worked out by hand from the engine's output: seed 8 hits after three pairs with
        // (2, 5), seed 7 after six with (5, 2).
        QTest::newRow("seed 1") << 1u << 5 << 2;
        QTest::newRow("seed 3") << 3u << 5 << 2;
        QTest::newRow("seed 4") << 4u << 5 << 2;
        QTest::newRow("seed 6") << 6u << 2 << 5;
        QTest::newRow("seed 7") << 7u << 5 << 2;
        QTest::newRow("seed 8") << 8u << 2 << 5;
        QTest::newRow("seed 9") << 9u << 2 << 5;
        QTest::newRow("seed 10") << 10u << 2 << 5;
    }

    // The two cells to fill are each other's mirror across the diagonal, so a
    // pair read as (row, column) always names the other one.
    void hintDrawOrder()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, x);
        QFETCH(int, y);
        const Board before = editedBoard(6, {}, {2, 5, 0, 5, 2, WrongDigit});
        Board board = before;
        RandomSource random(seed);
        QVERIFY(giveHint(board, random));
        const std::vector<CellXY> changed = changedEntries(before, board);
        QCOMPARE(changed.size(), std::size_t(1));
        QCOMPARE(changed.front(), CellXY(x, y));
    }

    void hintsStopWithOneCellLeft_data()
    {
        QTest::addColumn<int>("size");
        for (int n = quimbel::FirstCatalogueSize; n <= quimbel::LastCatalogueSize; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void hintsStopWithOneCellLeft()
    {
        QFETCH(int, size);
        Board board = solvedBoard(size);
        board.Entries = board.Givens;
        const Board start = board;
        // Every cell but the two givens is empty.
        const int open = size * size - 2;
        QCOMPARE(cellsToFill(board), open);
        RandomSource random(7);
        for (int hint = 1; hint < open; ++hint)
            QVERIFY(giveHint(board, random));
        QCOMPARE(cellsToFill(board), 1);
        const Board oneLeft = board;
        QVERIFY(!giveHint(board, random));
        QVERIFY(board == oneLeft);
        QVERIFY(!BoardSolved(board));
        QVERIFY(board.Givens == start.Givens);
    }

    void solved_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("solutionless");
        QTest::addColumn<QList<int>>("edits");
        QTest::addColumn<bool>("solved");
        QTest::newRow("5 solved") << 5 << QList<int>{} << QList<int>{} << true;
        QTest::newRow("8 solved") << 8 << QList<int>{} << QList<int>{} << true;
        QTest::newRow("full, one digit wrong") << 7 << QList<int>{} << QList<int>{3, 4, WrongDigit} << false;
        QTest::newRow("wrong in the last cell") << 6 << QList<int>{} << QList<int>{6, 6, WrongDigit} << false;
        QTest::newRow("one cell empty") << 6 << QList<int>{} << QList<int>{1, 6, 0} << false;
        QTest::newRow("empty board") << 6 << QList<int>{} << everyCellEmptied(6) << false;
        QTest::newRow("a cell with solution digit 0, left empty")
            << 5 << QList<int>{2, 2} << QList<int>{2, 2, 0} << false;
        QTest::newRow("no solution and no entries") << 6 << everyCell(6) << everyCellEmptied(6) << false;
        QTest::newRow("cells beyond the board do not count")
            << 5 << QList<int>{} << QList<int>{6, 1, 3, 1, 6, 2, 0, 0, 1, 10, 10, 4} << true;
    }

    void solved()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, solutionless);
        QFETCH(QList<int>, edits);
        QFETCH(bool, solved);
        const Board board = editedBoard(size, solutionless, edits);
        QCOMPARE(BoardSolved(board), solved);
    }
};

QTEST_APPLESS_MAIN(PlayTest)
#include "play_test.moc"
