// Shared helpers of the puzzle and dealing tests.
#include "puzzle_fixtures.h"

#include "puzzles/deal.h"
#include "puzzles/place_puzzle.h"
#include "puzzles/read_puzzle.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace quimbel::testing {

Puzzle puzzleOnBoard(const Board& board)
{
    Puzzle puzzle;
    const int n = board.BoardSize;
    if (n < 1 || n > MaxPuzzleSize)
        return puzzle;
    puzzle.size = n;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            puzzle.solution[y - 1][x - 1] = static_cast<std::uint8_t>(board.Solution[x][y]);
            if (x < n)
                puzzle.wallRight[y - 1][x - 1] = board.WallRight[y][x] != 0;
            if (y < n)
                puzzle.wallBelow[x - 1][y - 1] = board.WallBelow[x][y] != 0;
            if (board.Givens[x][y] != 0)
                puzzle.givens.push_back({x - 1, y - 1, board.Givens[x][y]});
        }
    return puzzle;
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
                    valueDifference("ShowCorrect", actual.ShowCorrect, expected.ShowCorrect)});
}

Board readAndOriented(const Catalogue& catalogue, int n, int k, Orientation orientation)
{
    Board board;
    board.LastPuzzle = -1;
    if (const std::optional<Puzzle> stored = readPuzzle(catalogue, n, k)) {
        placePuzzle(board, orientedPuzzle(*stored, orientation));
        board.snapshotGivens();
    }
    return board;
}

Catalogue sectionLines(const Catalogue& catalogue, int n)
{
    Catalogue lines;
    const int start = indexOfLine(catalogue, sectionHeader(n));
    if (start < 0)
        return lines;
    for (std::size_t i = std::size_t(start); i < catalogue.size(); ++i) {
        lines.push_back(catalogue[i]);
        if (catalogue[i] == SectionEnd)
            break;
    }
    return lines;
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
    if (!board.dealt())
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
    return {};
}

}  // namespace quimbel::testing
