// Dealing a puzzle: find its block, read walls, solution and givens, orient, snapshot.
#include "puzzles/deal.h"

#include <charconv>
#include <string>
#include <utility>

namespace quimbel {

namespace {

// The catalogue format addresses rows and columns by one character each.
constexpr std::int32_t MaxCatalogueSize = 9;

// A digit character's value, or -1; keeps a stray character from indexing the grids.
std::int32_t digitValue(char c)
{
    return (c >= '0' && c <= '9') ? c - '0' : -1;
}

std::int32_t digitAt(std::string_view line, std::size_t i)
{
    return i < line.size() ? digitValue(line[i]) : -1;
}

std::int32_t parseCount(std::string_view line)
{
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), count);
    if (error != std::errc() || end != line.data() + line.size())
        return 0;
    return count;
}

void readPuzzle(Board& board, const Catalogue& catalogue, std::int32_t b)
{
    const std::int32_t n = board.BoardSize;
    for (std::int32_t r = 1; r <= n; ++r)
        for (const char c : lineAt(catalogue, b + r))
            if (const std::int32_t col = digitValue(c); col >= 0)
                board.WallRight[r][col] = 1;
    b += n;
    for (std::int32_t c = 1; c <= n; ++c)
        for (const char r : lineAt(catalogue, b + c))
            if (const std::int32_t row = digitValue(r); row >= 0)
                board.WallBelow[c][row] = 1;
    b += n;
    for (std::int32_t r = 1; r <= n; ++r) {
        const std::string_view line = lineAt(catalogue, b + r);
        for (std::size_t i = 1; i <= line.size() && i <= static_cast<std::size_t>(MaxBoardSize); ++i)
            if (const std::int32_t digit = digitAt(line, i - 1); digit >= 0)
                board.Solution[i][r] = digit;
    }
    b += n;
    // Givens run until the next line that starts with "[": a block header or
    // the section end. Past the last line lineAt answers empty, which stops too.
    for (std::int32_t j = 1;; ++j) {
        const std::string_view line = lineAt(catalogue, b + j);
        if (line.empty() || line[0] == '[')
            break;
        const std::int32_t x = digitAt(line, 0);
        const std::int32_t y = digitAt(line, 1);
        const std::int32_t digit = digitAt(line, 3);
        if (x >= 0 && y >= 0 && digit >= 0)
            board.Entries[x][y] = digit;
    }
}

}  // namespace

DealResult dealPuzzle(Board& board, const Catalogue& catalogue, std::int32_t n,
                      RandomSource& random)
{
    if (board.Busy)
        return DealResult::Busy;
    board.Busy = true;

    // Look everything up before touching the board, so that a size without a
    // section leaves it as it was.
    const std::int32_t section = (n >= 1 && n <= MaxCatalogueSize)
        ? indexOfLine(catalogue, sectionHeader(n)) : -1;
    const std::int32_t count = section >= 0 ? parseCount(lineAt(catalogue, section + 1)) : 0;
    if (count < 1) {
        board.Busy = false;
        return DealResult::NoSection;
    }

    std::int32_t k = randomBelow(random, count) + 1;
    // A section of one puzzle deals that puzzle again; waiting for another would never end.
    while (k == board.LastPuzzle && count > 1)
        k = randomBelow(random, count) + 1;

    const std::int32_t block = indexOfLine(catalogue, blockHeader(n, k));
    if (block < 0) {
        board.Busy = false;
        return DealResult::NoSection;
    }

    board.BoardSize = n;
    board.clear();
    board.LastPuzzle = k;
    readPuzzle(board, catalogue, block);

    const bool transpose = randomUnit(random) < 0.5;
    const bool flipRows = randomUnit(random) < 0.5;
    const bool flipColumns = randomUnit(random) < 0.5;
    if (transpose)
        TransposeBoard(board);
    if (flipRows)
        FlipRows(board);
    if (flipColumns)
        FlipColumns(board);

    board.snapshotGivens();
    board.Busy = false;
    return DealResult::Dealt;
}

namespace {

// Rewrites Solution and Entries from scratch copies: cell (x, y) moves to to(x, y).
template <typename Target>
void moveCells(Board& board, Target to)
{
    const std::int32_t n = board.BoardSize;
    for (Grid* grid : {&board.Solution, &board.Entries}) {
        const Grid ScratchGrid = *grid;
        for (std::int32_t x = 1; x <= n; ++x)
            for (std::int32_t y = 1; y <= n; ++y) {
                const auto [tx, ty] = to(x, y);
                (*grid)[tx][ty] = ScratchGrid[x][y];
            }
    }
}

}  // namespace

void TransposeBoard(Board& board)
{
    // A wall right of (c, r) becomes a wall below (r, c): the two grids swap.
    const Grid ScratchGrid = board.WallRight;
    board.WallRight = board.WallBelow;
    board.WallBelow = ScratchGrid;
    moveCells(board, [](std::int32_t x, std::int32_t y) { return std::pair(y, x); });
}

void FlipRows(Board& board)
{
    const std::int32_t n = board.BoardSize;
    Grid ScratchGrid = board.WallRight;
    for (std::int32_t r = 1; r <= n; ++r)
        for (std::int32_t c = 1; c <= n; ++c)
            board.WallRight[n + 1 - r][c] = ScratchGrid[r][c];
    // A wall below row r lies below row N - r once mirrored.
    ScratchGrid = board.WallBelow;
    for (std::int32_t c = 1; c <= n; ++c)
        for (std::int32_t r = 1; r <= n; ++r)
            board.WallBelow[c][n - r] = ScratchGrid[c][r];
    moveCells(board, [n](std::int32_t x, std::int32_t y) { return std::pair(x, n + 1 - y); });
}

void FlipColumns(Board& board)
{
    const std::int32_t n = board.BoardSize;
    Grid ScratchGrid = board.WallBelow;
    for (std::int32_t c = 1; c <= n; ++c)
        for (std::int32_t r = 1; r <= n; ++r)
            board.WallBelow[n + 1 - c][r] = ScratchGrid[c][r];
    // A wall right of column c lies right of column N - c once mirrored.
    ScratchGrid = board.WallRight;
    for (std::int32_t r = 1; r <= n; ++r)
        for (std::int32_t c = 1; c <= n; ++c)
            board.WallRight[r][n - c] = ScratchGrid[r][c];
    moveCells(board, [n](std::int32_t x, std::int32_t y) { return std::pair(n + 1 - x, y); });
}

}  // namespace quimbel
