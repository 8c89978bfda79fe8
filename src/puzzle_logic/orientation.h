// The eight orientations of a square puzzle: where transpose and the two mirrors move cells and walls.
#pragma once

#include "puzzle_logic/puzzle.h"

#include <array>

namespace quimbel {

enum class Transform { Transpose, FlipRows, FlipColumns };

// The order in which an orientation's transforms run; transposing first and then mirroring
// rows is not the same as the other way round.
inline constexpr std::array<Transform, 3> TransformOrder{Transform::Transpose, Transform::FlipRows,
                                                         Transform::FlipColumns};

struct Orientation {
    bool transpose = false;
    bool flipRows = false;     // mirror top to bottom
    bool flipColumns = false;  // mirror left to right
    bool operator==(const Orientation&) const = default;

    constexpr bool uses(Transform transform) const
    {
        switch (transform) {
        case Transform::Transpose: return transpose;
        case Transform::FlipRows: return flipRows;
        case Transform::FlipColumns: return flipColumns;
        }
        return false;
    }
};

// All eight, the stored one first; bit 0 transposes, bit 1 flips rows, bit 2 flips columns.
constexpr std::array<Orientation, 8> allOrientations()
{
    std::array<Orientation, 8> all{};
    for (int bits = 0; bits < 8; ++bits)
        all[bits] = {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    return all;
}

// A cell of a board of size n; column and row count from 0.
struct CellPosition {
    int column = 0;
    int row = 0;
    bool operator==(const CellPosition&) const = default;
};

// Where the transform moves a cell. The one home of the three coordinate maps.
constexpr CellPosition movedCell(Transform transform, int n, CellPosition cell)
{
    switch (transform) {
    case Transform::Transpose: return {cell.row, cell.column};
    case Transform::FlipRows: return {cell.column, n - 1 - cell.row};
    case Transform::FlipColumns: return {n - 1 - cell.column, cell.row};
    }
    return cell;
}

// A wall between a cell and its neighbour to the right, or below when below is set.
struct WallPosition {
    CellPosition cell;
    bool below = false;
    bool operator==(const WallPosition&) const = default;
};

// Where the transform moves a wall: both of its cells move, and the wall is named again by
// the one of them on the left or above. A wall beyond the last cell moves to position -1.
constexpr WallPosition movedWall(Transform transform, int n, WallPosition wall)
{
    const CellPosition neighbour = wall.below ? CellPosition{wall.cell.column, wall.cell.row + 1}
                                              : CellPosition{wall.cell.column + 1, wall.cell.row};
    const CellPosition a = movedCell(transform, n, wall.cell);
    const CellPosition b = movedCell(transform, n, neighbour);
    if (a.column == b.column)
        return {{a.column, a.row < b.row ? a.row : b.row}, true};
    return {{a.column < b.column ? a.column : b.column, a.row}, false};
}

// Where the orientation moves a cell: its transforms in TransformOrder.
constexpr CellPosition orientedCell(Orientation orientation, int n, CellPosition cell)
{
    for (const Transform transform : TransformOrder)
        if (orientation.uses(transform))
            cell = movedCell(transform, n, cell);
    return cell;
}

// The puzzle with walls, solution and givens moved by the orientation.
Puzzle orientedPuzzle(const Puzzle& puzzle, Orientation orientation);

}  // namespace quimbel
