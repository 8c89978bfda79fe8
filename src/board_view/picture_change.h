// Where the pictures of two boards differ: the cells that changed, the grid, or the whole paint area.
#pragma once

#include <QRegion>

#include "board_view/geometry.h"
#include "game/board.h"

namespace quimbel {

// The part of a width x height paint area, laid out as layout for board now,
// in which the picture of now differs from that of board shown: the squares of
// the cells whose given, entry or solution changed; the grid's extent when a
// wall or the highlight switch changed, as a deal of the same size does, for
// the white around it stays; the whole area when the size changed or either
// board has none to draw (before the first showing). Empty when the pictures
// are the same.
QRegion changedArea(const Board& shown, const Board& now, const Layout& layout, int width,
                    int height);

}  // namespace quimbel
