// Layout of the grid in the paint area and the point-to-cell mapping.
#include "board_view/geometry.h"

#include <cmath>

#include "game/board.h"

namespace quimbel {

namespace {

// Rounds toward minus infinity; C++ division would put points just left of
// or above the grid into the first column or row.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

std::int32_t digitSizeFor(std::int32_t cellSize)
{
    // cellSize / 2.2 is never a half, so the rounding rule for ties does not matter.
    return static_cast<std::int32_t>(std::lround(cellSize / 2.2));
}

Layout computeLayout(std::int32_t width, std::int32_t height, std::int32_t n)
{
    Layout layout;
    if (n <= 0)
        return layout;
    // 64-bit so that absurd paint areas cannot overflow.
    const std::int64_t w = width, h = height;
    std::int64_t cell = (h - 60) / n;
    if ((w - 60) / n < cell)
        cell = (w - 60) / n;
    layout.CellSize = static_cast<std::int32_t>(cell);
    layout.DigitSize = digitSizeFor(layout.CellSize);
    layout.OriginX = static_cast<std::int32_t>((w - n * cell) / 2);
    layout.OriginY = static_cast<std::int32_t>((h - n * cell) / 2 - 5);
    return layout;
}

QRect cellRect(const Layout& layout, std::int32_t x, std::int32_t y)
{
    const std::int32_t c = layout.CellSize;
    return {layout.OriginX + (x - 1) * c, layout.OriginY + (y - 1) * c, c, c};
}

QRect rightWallRect(const Layout& layout, std::int32_t x, std::int32_t y)
{
    const std::int32_t c = layout.CellSize;
    return {layout.OriginX + x * c - 1, layout.OriginY + (y - 1) * c - 1, 3, c + 2};
}

QRect lowerWallRect(const Layout& layout, std::int32_t x, std::int32_t y)
{
    const std::int32_t c = layout.CellSize;
    return {layout.OriginX + (x - 1) * c - 1, layout.OriginY + y * c - 1, c + 2, 3};
}

QRect gridExtent(const Layout& layout, std::int32_t n)
{
    if (!isBoardSize(n) || layout.CellSize <= 0)
        return {};
    // The frame's pen is centred one pixel outside the outlines and is 3 wide;
    // walls on the grid's edge reach one pixel beyond the outline, under it.
    const std::int32_t side = n * layout.CellSize + 5;
    return {layout.OriginX - 2, layout.OriginY - 2, side, side};
}

std::optional<Cell> cellAt(const Layout& layout, std::int32_t n, std::int32_t px, std::int32_t py)
{
    // Beyond MaxBoardSize the caller would index past the board's grids.
    if (!isBoardSize(n) || layout.CellSize <= 0)
        return std::nullopt;
    const std::int64_t x = floorDiv(std::int64_t{px} - layout.OriginX, layout.CellSize) + 1;
    const std::int64_t y = floorDiv(std::int64_t{py} - layout.OriginY, layout.CellSize) + 1;
    if (x < 1 || x > n || y < 1 || y > n)
        return std::nullopt;
    return Cell{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

}  // namespace quimbel
