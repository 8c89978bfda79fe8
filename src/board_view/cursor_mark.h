// The keyboard cursor's mark: a ring inside one cell, clear of walls, frame and digit.
#pragma once

#include <QColor>
#include <QRect>

#include "board_view/geometry.h"

class QPainter;

namespace quimbel {

inline constexpr QColor CursorRed(200, 0, 0);

// The ring's outer edge lies CursorInset pixels inside the cell's outline,
// beyond the walls' reach (one pixel into the cell); it is CursorWidth wide,
// in logical pixels like the rest of the board.
inline constexpr int CursorInset = 3;
inline constexpr int CursorWidth = 3;

// The square the ring covers in cell (x, y); empty when the layout has no
// room for it.
QRect cursorMarkRect(const Layout& layout, Cell cell);

// Draws the ring over a finished picture of the board. Whole logical pixels
// without antialiasing, so that it stays sharp at every device pixel ratio.
void drawCursorMark(QPainter& painter, const Layout& layout, Cell cell);

}  // namespace quimbel
