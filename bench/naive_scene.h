// The board drawn the obvious way, as a yardstick for the real renderer.
#pragma once

#include <QImage>

#include "game/board.h"

namespace quimbel::bench {

// The same cells, digits, walls and frame, with a fresh pen, brush and font per call,
// drawRect, drawText and drawLine, and nothing laid out in advance.
QImage naiveScene(const Board& board, int width, int height);

}  // namespace quimbel::bench
