// Reading a block into the puzzle value without checking it.
#include "puzzles/read_puzzle.h"

#include "game/board.h"

namespace quimbel {

namespace {

bool readableSize(std::int32_t n) { return isBoardSize(n) && n <= MaxPuzzleSize; }

// An inner wall line: each digit d from 1 to n - 1 names the wall after cell d.
template <typename SetWall>
void readWalls(std::string_view line, std::int32_t n, SetWall setWall)
{
    for (const char c : line)
        if (const std::int32_t after = digitValue(c); after >= 1 && after < n)
            setWall(after - 1);
}

Puzzle readBlock(const Catalogue& catalogue, std::int32_t b, std::int32_t n, std::int32_t k)
{
    Puzzle puzzle;
    puzzle.size = n;
    puzzle.number = k;
    for (std::int32_t row = 0; row < n; ++row)
        readWalls(lineAt(catalogue, b + verticalWallOffset(row)), n,
                  [&](int column) { puzzle.wallRight[row][column] = true; });
    for (std::int32_t column = 0; column < n; ++column)
        readWalls(lineAt(catalogue, b + horizontalWallOffset(n, column)), n,
                  [&](int row) { puzzle.wallBelow[column][row] = true; });
    for (std::int32_t row = 0; row < n; ++row) {
        const std::string_view line = lineAt(catalogue, b + solutionRowOffset(n, row));
        for (std::int32_t column = 0; column < n && column < std::int32_t(line.size()); ++column)
            if (const std::int32_t digit = digitValue(line[std::size_t(column)]); digit >= 0)
                puzzle.solution[row][column] = static_cast<std::uint8_t>(digit);
    }
    // Past the last line lineAt answers empty, which ends the givens too.
    for (std::int32_t j = b + firstGivenOffset(n);; ++j) {
        const std::string_view line = lineAt(catalogue, j);
        if (line.empty() || endsBlock(line))
            break;
        const std::optional<Given> given = givenFromText(line);
        if (given && given->column >= 0 && given->column < n && given->row >= 0 && given->row < n)
            puzzle.givens.push_back(*given);
    }
    return puzzle;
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

std::optional<Puzzle> readPuzzle(const Catalogue& catalogue, std::int32_t n, std::int32_t k)
{
    if (!readableSize(n))
        return std::nullopt;
    const std::int32_t block = indexOfLine(catalogue, blockHeader(n, k));
    if (block < 0)
        return std::nullopt;
    return readBlock(catalogue, block, n, k);
}

}  // namespace quimbel
