// From board grids to the library's puzzle value.
#include "puzzles/board_puzzle.h"

namespace quimbel {

Puzzle puzzleOnBoard(const Board& board)
{
    Puzzle puzzle;
    const int n = board.BoardSize;
    if (n < 1 || n > MaxPuzzleSize)
        return puzzle;
    puzzle.size = n;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            const int x = column + 1;
            const int y = row + 1;
            puzzle.solution[row][column] = static_cast<std::uint8_t>(board.Solution[x][y]);
            if (column + 1 < n)
                puzzle.wallRight[row][column] = board.WallRight[y][x] != 0;
            if (row + 1 < n)
                puzzle.wallBelow[column][row] = board.WallBelow[x][y] != 0;
            if (board.Givens[x][y] != 0)
                puzzle.givens.push_back({column, row, board.Givens[x][y]});
        }
    return puzzle;
}

}  // namespace quimbel
