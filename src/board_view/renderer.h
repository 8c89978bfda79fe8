// Draws the whole board: onto any painter, or into an image of its own.
#pragma once

#include <QImage>

#include "board_view/geometry.h"
#include "game/board.h"

class QPainter;

namespace quimbel {

// Draws all of the board in one pass, as laid out for a width x height paint
// area: the white area, cells, digits, walls and frame, in logical pixels. It
// reads the board and changes nothing in it. The painter may scale to a device
// pixel ratio; the picture is then the same, only finer. A BoardSize outside
// 1..MaxBoardSize, or a layout without room for cells, leaves the area white.
void drawBoard(QPainter& painter, const Board& board, const Layout& layout, int width, int height);

// The board laid out for width x height logical pixels and drawn into a new
// image at that device pixel ratio: the picture the paint box shows on such a screen.
QImage renderBoard(const Board& board, int width, int height, qreal devicePixelRatio = 1);

}  // namespace quimbel
