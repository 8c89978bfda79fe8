// Reading a block into the board without checking it.
#include "puzzles/read_puzzle.h"

namespace quimbel {

namespace {

bool readableSize(std::int32_t n) { return n >= 1 && n <= MaxPuzzleSize && n <= MaxBoardSize; }

std::int32_t digitAt(std::string_view line, std::size_t i)
{
    return i < line.size() ? digitValue(line[i]) : -1;
}

void readBlock(Board& board, const Catalogue& catalogue, std::int32_t b)
{
    const std::int32_t n = board.BoardSize;
    for (std::int32_t r = 1; r <= n; ++r)
        for (const char c : lineAt(catalogue, b + verticalWallOffset(r - 1)))
            if (const std::int32_t col = digitValue(c); col >= 0)
                board.WallRight[r][col] = 1;
    for (std::int32_t c = 1; c <= n; ++c)
        for (const char r : lineAt(catalogue, b + horizontalWallOffset(n, c - 1)))
            if (const std::int32_t row = digitValue(r); row >= 0)
                board.WallBelow[c][row] = 1;
    for (std::int32_t r = 1; r <= n; ++r) {
        const std::string_view line = lineAt(catalogue, b + solutionRowOffset(n, r - 1));
        for (std::size_t i = 1; i <= line.size() && i <= static_cast<std::size_t>(MaxBoardSize); ++i)
            if (const std::int32_t digit = digitAt(line, i - 1); digit >= 0)
                board.Solution[i][r] = digit;
    }
    // Past the last line lineAt answers empty, which ends the givens too.
    for (std::int32_t j = b + firstGivenOffset(n);; ++j) {
        const std::string_view line = lineAt(catalogue, j);
        if (line.empty() || endsBlock(line))
            break;
        const std::int32_t x = digitAt(line, GivenColumnAt);
        const std::int32_t y = digitAt(line, GivenRowAt);
        const std::int32_t digit = digitAt(line, GivenDigitAt);
        if (x >= 0 && y >= 0 && digit >= 0)
            board.Entries[x][y] = digit;
    }
}

}  // namespace

std::int32_t sectionCount(const Catalogue& catalogue, std::int32_t n)
{
    if (!readableSize(n))
        return 0;
    const std::int32_t section = indexOfLine(catalogue, sectionHeader(n));
    if (section < 0)
        return 0;
    const int count = numberValue(lineAt(catalogue, section + 1));
    return count < 0 ? 0 : count;
}

bool readPuzzle(Board& board, const Catalogue& catalogue, std::int32_t n, std::int32_t k)
{
    if (!readableSize(n))
        return false;
    const std::int32_t block = indexOfLine(catalogue, blockHeader(n, k));
    if (block < 0)
        return false;
    board.BoardSize = n;
    board.clear();
    readBlock(board, catalogue, block);
    return true;
}

}  // namespace quimbel
