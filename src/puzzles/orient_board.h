// Turning the board into another orientation in place: walls, solution and entries move together.
#pragma once

#include "game/board.h"
#include "puzzle_logic/orientation.h"

namespace quimbel {

// Each works on N = board.BoardSize and leaves Givens alone; dealing snapshots them afterwards.
void TransposeBoard(Board& board);  // exchange columns and rows
void FlipRows(Board& board);        // mirror top to bottom
void FlipColumns(Board& board);     // mirror left to right

// The orientation's transforms, in the order dealing applies them.
void orientBoard(Board& board, Orientation orientation);

}  // namespace quimbel
