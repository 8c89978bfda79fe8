// The board's orientation transforms, on the coordinate maps of the puzzle library.
#include "puzzles/orient_board.h"

namespace quimbel {

namespace {

// The board counts cells from 1, the library from 0.
CellPosition fromBoard(std::int32_t x, std::int32_t y) { return {x - 1, y - 1}; }

// Every grid is copied to scratch first; then each of the N x N cells, and the walls right
// of and below each, are written where the transform sends them. Positions that nothing is
// sent to keep their values.
void transformBoard(Board& board, Transform transform)
{
    const std::int32_t n = board.BoardSize;
    for (Grid* grid : {&board.Solution, &board.Entries}) {
        const Grid ScratchGrid = *grid;
        for (std::int32_t x = 1; x <= n; ++x)
            for (std::int32_t y = 1; y <= n; ++y) {
                const CellPosition to = movedCell(transform, n, fromBoard(x, y));
                (*grid)[to.column + 1][to.row + 1] = ScratchGrid[x][y];
            }
    }
    const Grid scratchRight = board.WallRight;
    const Grid scratchBelow = board.WallBelow;
    auto write = [&](WallPosition wall, std::int32_t value) {
        const WallPosition to = movedWall(transform, n, wall);
        if (to.below)
            board.WallBelow[to.cell.column + 1][to.cell.row + 1] = value;
        else
            board.WallRight[to.cell.row + 1][to.cell.column + 1] = value;
    };
    for (std::int32_t x = 1; x <= n; ++x)
        for (std::int32_t y = 1; y <= n; ++y) {
            write({fromBoard(x, y), false}, scratchRight[y][x]);
            write({fromBoard(x, y), true}, scratchBelow[x][y]);
        }
}

}  // namespace

void TransposeBoard(Board& board) { transformBoard(board, Transform::Transpose); }
void FlipRows(Board& board) { transformBoard(board, Transform::FlipRows); }
void FlipColumns(Board& board) { transformBoard(board, Transform::FlipColumns); }

void orientBoard(Board& board, Orientation orientation)
{
    for (const Transform transform : TransformOrder)
        if (orientation.uses(transform))
            transformBoard(board, transform);
}

}  // namespace quimbel
