// Where the grid and its cells lie in the paint area and which cell a point hits: pure arithmetic.
#pragma once

#include <QRect>

#include <cstdint>
#include <optional>

#include "game/cell.h"

namespace quimbel {

struct Layout {
    std::int32_t CellSize = 0;   // pixels
    std::int32_t DigitSize = 0;  // points
    std::int32_t OriginX = 0;    // top-left corner of the grid
    std::int32_t OriginY = 0;
};

// CellSize / 2.2, rounded to the nearest integer.
std::int32_t digitSizeFor(std::int32_t cellSize);

// The layout of an n x n grid in a width x height paint area; all 0 when n <= 0.
Layout computeLayout(std::int32_t width, std::int32_t height, std::int32_t n);

// Cell (x, y)'s square: from its outline's left and top pixel, CellSize wide
// and high, so that it leaves out the right and bottom outline, which belongs
// to the neighbours' squares.
QRect cellRect(const Layout& layout, std::int32_t x, std::int32_t y);

// The pixels of the wall on the right edge of cell (x, y), and of the one on
// its lower edge: the edge's outline widened by one pixel on every side to 3
// px, and reaching one pixel past both ends, so walls meeting at a corner
// join without a gap or a notch. A wall's end pixels belong to the next wall
// along the line too.
QRect rightWallRect(const Layout& layout, std::int32_t x, std::int32_t y);
QRect lowerWallRect(const Layout& layout, std::int32_t x, std::int32_t y);

// Everything the drawing of an n x n grid puts on the white paint area: the
// cells, the walls and the 3-pixel frame, whose outer edge lies two pixels
// outside the outermost cell outlines. Outside it the picture is white
// whatever the board holds. Empty when n is outside 1..MaxBoardSize or the
// layout has no cells.
QRect gridExtent(const Layout& layout, std::int32_t n);

// The cell under point (px, py) of an n x n grid laid out as layout; none
// outside the n x n squares, and none when n is outside 1..MaxBoardSize or
// the layout has no cells (no drawing yet).
std::optional<Cell> cellAt(const Layout& layout, std::int32_t n, std::int32_t px, std::int32_t py);

}  // namespace quimbel
