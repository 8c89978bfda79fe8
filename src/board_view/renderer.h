// Draws the whole board: onto any painter, or into an image of its own.
#pragma once

#include <QImage>

#include "board_view/digit_stamps.h"
#include "board_view/geometry.h"
#include "game/board.h"

class QPainter;

namespace quimbel {

// Draws all of the board in one pass, as laid out for a width x height paint
// area: the white area, cells, digits, walls and frame, in logical pixels. It
// reads the board and changes nothing in it. The painter may scale to a device
// pixel ratio; the picture is then the same, only finer. A BoardSize outside
// 1..MaxBoardSize, or a layout without room for cells, leaves the area white.
// With a part, only that part of the area is drawn (what lies outside it is
// left out, so the painter's clip must lie within it); without, all of it.
void drawBoard(QPainter& painter, const Board& board, const Layout& layout, int width, int height,
               const QRect& part = QRect());

// How the digit in cell (x, y) is drawn, for a cell that holds one: blue for
// a given, black on yellow for a correct entry while the highlight is on,
// black on white otherwise.
DigitLook digitLookOf(const Board& board, int x, int y);

// The board laid out for width x height logical pixels and drawn into a new
// image at that device pixel ratio: the picture the paint box shows on such a screen.
QImage renderBoard(const Board& board, int width, int height, qreal devicePixelRatio = 1);

}  // namespace quimbel
