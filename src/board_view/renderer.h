// Draws the whole board into an off-screen image.
#pragma once

#include <QImage>

#include "game/board.h"

namespace quimbel {

// Lays the board out for a width x height paint area (storing CellSize and
// DigitSize in the board) and draws cells, digits, walls and frame into a new
// image of that size. ShowCorrect must already hold the check box state.
// A BoardSize outside 1..MaxBoardSize gives a white image and keeps the stored sizes.
QImage renderBoard(Board& board, int width, int height);

}  // namespace quimbel
