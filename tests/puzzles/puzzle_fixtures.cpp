// Shared helpers of the puzzle tests.
#include "puzzle_fixtures.h"

#include "puzzle_logic/rules.h"
#include "puzzles/board_puzzle.h"
#include "puzzles/deal.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace quimbel::testing {

Catalogue printedSection5()
{
    return {"#5", "1", "[5-1", "23", "124", "123", "23", "14", "14", "34", "3", "1234", "134",
            "23412", "41231", "34123", "21312", "12141", "34=3", "52=1", "["};
}

Catalogue printedBlock6_21()
{
    return {"[6-21", "234", "23", "13", "1235", "13", "15", "2", "2345", "135", "2345", "12345",
            "1245", "321421", "142132", "231243", "413121", "121312", "314231", "12=1", "33=1",
            "53=4", "44=1", "65=2", "46=2"};
}

Catalogue printedBlock7_20()
{
    return {"[7-20", "245", "2356", "13456", "356", "12346", "2356", "45", "23456", "2346",
            "345", "1356", "24", "145", "16", "1425312", "3241231", "1314123", "2132412",
            "1213245", "3151314", "1342532", "11=1", "31=2", "12=3", "72=1", "33=1", "55=2",
            "16=3", "66=1", "76=4", "17=1", "57=5", "77=2"};
}

Catalogue printedBlock8_6()
{
    return {"[8-6", "1247", "2456", "2346", "34567", "12345", "3467", "236", "456", "12347",
            "2357", "23456", "267", "1456", "123567", "246", "123456", "13421321", "21312154",
            "12131413", "31243121", "14121532", "42312141", "56431214", "13254123", "51=1",
            "61=3", "71=2", "72=5", "73=1", "24=1", "75=3", "26=2", "27=6", "28=3", "38=2",
            "48=5"};
}

Board boardFromPicture(const QStringList& regions, const QStringList& solution,
                       const QList<int>& givens)
{
    Board board;
    const int n = int(regions.size());
    board.BoardSize = n;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            const QChar here = regions[y - 1][x - 1];
            if (x < n && here != regions[y - 1][x])
                board.WallRight[y][x] = 1;
            if (y < n && here != regions[y][x - 1])
                board.WallBelow[x][y] = 1;
            board.Solution[x][y] = solution[y - 1][x - 1].digitValue();
        }
    for (qsizetype i = 0; i + 2 < givens.size(); i += 3)
        board.Entries[givens[i]][givens[i + 1]] = givens[i + 2];
    return board;
}

Board pictured5x5()
{
    return boardFromPicture({"AABCC", "DABBE", "DABEE", "DDFGG", "HFFFI"},
                            {"23412", "41231", "34123", "21312", "12141"}, {3, 4, 3, 5, 2, 1});
}

namespace {

QString gridCellDifference(const char* name, const Grid& actual, const Grid& expected)
{
    for (int i = 0; i < GridDim; ++i)
        for (int j = 0; j < GridDim; ++j)
            if (actual[i][j] != expected[i][j])
                return QString("%1[%2][%3] is %4, expected %5")
                    .arg(name).arg(i).arg(j).arg(actual[i][j]).arg(expected[i][j]);
    return {};
}

QString valueDifference(const char* name, int actual, int expected)
{
    return actual == expected ? QString()
                              : QString("%1 is %2, expected %3").arg(name).arg(actual).arg(expected);
}

QString firstOf(std::initializer_list<QString> differences)
{
    for (const QString& difference : differences)
        if (!difference.isEmpty())
            return difference;
    return {};
}

}  // namespace

QString gridDifference(const Board& actual, const Board& expected)
{
    return firstOf({valueDifference("BoardSize", actual.BoardSize, expected.BoardSize),
                    gridCellDifference("Solution", actual.Solution, expected.Solution),
                    gridCellDifference("Givens", actual.Givens, expected.Givens),
                    gridCellDifference("Entries", actual.Entries, expected.Entries),
                    gridCellDifference("WallRight", actual.WallRight, expected.WallRight),
                    gridCellDifference("WallBelow", actual.WallBelow, expected.WallBelow)});
}

QString boardDifference(const Board& actual, const Board& expected)
{
    return firstOf({gridDifference(actual, expected),
                    valueDifference("LastPuzzle", actual.LastPuzzle, expected.LastPuzzle),
                    valueDifference("Busy", actual.Busy, expected.Busy),
                    valueDifference("ShowCorrect", actual.ShowCorrect, expected.ShowCorrect),
                    valueDifference("CellSize", actual.CellSize, expected.CellSize),
                    valueDifference("DigitSize", actual.DigitSize, expected.DigitSize)});
}

QString describe(Orientation orientation)
{
    QStringList parts;
    if (orientation.transpose)
        parts << "transposed";
    if (orientation.flipRows)
        parts << "rows flipped";
    if (orientation.flipColumns)
        parts << "columns flipped";
    return parts.isEmpty() ? QString("as stored") : parts.join(", ");
}

Board readAndOriented(const Catalogue& catalogue, int n, int k, Orientation orientation)
{
    Board board;
    board.LastPuzzle = -1;
    if (readPuzzle(board, catalogue, n, k)) {
        orientBoard(board, orientation);
        board.snapshotGivens();
    }
    return board;
}

Catalogue blockLines(const Catalogue& catalogue, int n, int k)
{
    Catalogue lines;
    const int start = indexOfLine(catalogue, blockHeader(n, k));
    if (start < 0)
        return lines;
    lines.push_back(catalogue[std::size_t(start)]);
    for (std::size_t i = std::size_t(start) + 1; i < catalogue.size() && !endsBlock(catalogue[i]); ++i)
        lines.push_back(catalogue[i]);
    return lines;
}

Catalogue oneBlockCatalogue(const Catalogue& block, int n)
{
    Catalogue lines{sectionHeader(n), "1", blockHeader(n, 1)};
    lines.insert(lines.end(), block.begin() + 1, block.end());
    lines.push_back("[");
    return lines;
}

namespace {

QString at(const char* what, int i, int j)
{
    return QString("%1 at [%2][%3]").arg(what).arg(i).arg(j);
}

}  // namespace

QString dealtBoardFault(const Board& board)
{
    const int n = board.BoardSize;
    if (n < 1 || n > MaxBoardSize)
        return QString("board size %1").arg(n);
    auto inside = [n](int i, int lastJ, int j) { return i >= 1 && i <= n && j >= 1 && j <= lastJ; };
    for (int i = 0; i < GridDim; ++i)
        for (int j = 0; j < GridDim; ++j) {
            if (board.Givens[i][j] != board.Entries[i][j])
                return at("givens and entries differ", i, j);
            if (!inside(i, n, j) && (board.Solution[i][j] || board.Entries[i][j]))
                return at("a digit outside the board", i, j);
            if (!inside(i, n - 1, j) && board.WallRight[i][j])
                return at("a vertical wall on or beyond the border", i, j);
            if (!inside(i, n - 1, j) && board.WallBelow[i][j])
                return at("a horizontal wall on or beyond the border", i, j);
        }
    const Puzzle puzzle = puzzleOnBoard(board);
    const std::vector<RuleBreak> breaks = ruleBreaks(puzzle, findRegions(puzzle));
    if (!breaks.empty())
        return QString("rule %1 broken at column %2, row %3 (from 0), digit %4")
            .arg(int(breaks.front().kind)).arg(breaks.front().column).arg(breaks.front().row)
            .arg(breaks.front().digit);
    return {};
}

}  // namespace quimbel::testing
