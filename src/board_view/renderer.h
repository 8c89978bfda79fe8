// Draws the whole board: onto any painter, or into an image of its own.
#pragma once

#include <QImage>

#include "game/board.h"

class QPainter;

namespace quimbel {

// Lays the board out for a width x height paint area (storing CellSize and
// DigitSize in the board) and draws all of it in one pass: the white area,
// cells, digits, walls and frame, in logical pixels. The painter may scale to
// a device pixel ratio; the picture is then the same, only finer. ShowCorrect
// must already hold the check box state. A BoardSize outside 1..MaxBoardSize
// leaves the area white and keeps the stored sizes.
void drawBoard(QPainter& painter, Board& board, int width, int height);

// drawBoard into a new image of width x height logical pixels at that device
// pixel ratio: the picture the paint box shows on such a screen.
QImage renderBoard(Board& board, int width, int height, qreal devicePixelRatio = 1);

}  // namespace quimbel
