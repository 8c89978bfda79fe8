// The regions of a board from its walls, as dealing hands them to the game.
#pragma once

#include "game/board.h"
#include "game/board_regions.h"

namespace quimbel {

BoardRegions boardRegions(const Board& board);

}  // namespace quimbel
