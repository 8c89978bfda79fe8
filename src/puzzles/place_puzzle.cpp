// From the puzzle value to the board's grids.
#include "puzzles/place_puzzle.h"

#include <algorithm>

namespace quimbel {

void placePuzzle(Board& board, const Puzzle& puzzle)
{
    // The puzzle's arrays end at the format's largest size; nothing beyond it can be placed.
    const std::int32_t n = std::clamp(puzzle.size, 0, MaxPuzzleSize);
    board.BoardSize = n;
    board.clear();
    for (std::int32_t row = 0; row < n; ++row)
        for (std::int32_t column = 0; column < n; ++column) {
            const std::int32_t x = column + 1;
            const std::int32_t y = row + 1;
            board.Solution[x][y] = puzzle.solution[row][column];
            board.WallRight[y][x] = puzzle.wallRight[row][column] ? 1 : 0;
            board.WallBelow[x][y] = puzzle.wallBelow[column][row] ? 1 : 0;
        }
    for (const Given& given : puzzle.givens)
        if (given.column >= 0 && given.column < n && given.row >= 0 && given.row < n)
            board.Entries[given.column + 1][given.row + 1] = given.digit;
}

}  // namespace quimbel
