// Where the pictures of two boards differ: the cells that changed, or the whole paint area.
#pragma once

#include <QRegion>

#include "game/board.h"

namespace quimbel {

// The part of a width x height paint area in which the picture of board now
// differs from that of board shown: the squares of the cells whose given,
// entry or solution changed, or the whole area when the size, a wall or the
// highlight switch changed. Empty when the pictures are the same.
QRegion changedArea(const Board& shown, const Board& now, int width, int height);

}  // namespace quimbel
