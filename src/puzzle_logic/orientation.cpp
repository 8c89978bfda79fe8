// Moving a whole puzzle into another orientation.
#include "puzzle_logic/orientation.h"

namespace quimbel {

namespace {

Puzzle moved(const Puzzle& puzzle, Transform transform)
{
    const int n = puzzle.size;
    Puzzle result;
    result.size = n;
    result.number = puzzle.number;
    auto setWall = [&](WallPosition wall) {
        const WallPosition to = movedWall(transform, n, wall);
        if (to.below)
            result.wallBelow[to.cell.column][to.cell.row] = true;
        else
            result.wallRight[to.cell.row][to.cell.column] = true;
    };
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            const CellPosition to = movedCell(transform, n, {column, row});
            result.solution[to.row][to.column] = puzzle.solution[row][column];
            if (column + 1 < n && puzzle.wallRight[row][column])
                setWall({{column, row}, false});
            if (row + 1 < n && puzzle.wallBelow[column][row])
                setWall({{column, row}, true});
        }
    for (const Given& given : puzzle.givens) {
        const CellPosition to = movedCell(transform, n, {given.column, given.row});
        result.givens.push_back({to.column, to.row, given.digit});
    }
    return result;
}

}  // namespace

Puzzle orientedPuzzle(const Puzzle& puzzle, Orientation orientation)
{
    Puzzle result = puzzle;
    for (const Transform transform : TransformOrder)
        if (orientation.uses(transform))
            result = moved(result, transform);
    return result;
}

}  // namespace quimbel
