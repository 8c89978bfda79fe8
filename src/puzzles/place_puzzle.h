// Putting a puzzle value on the board: the one mapping between the puzzle library's cells and the board's.
#pragma once

#include "game/board.h"
#include "puzzle_logic/puzzle.h"

namespace quimbel {

// Clears the five grids and writes BoardSize, the inner walls, the solution and the givens,
// which go into Entries; Givens are left for dealing to snapshot. The board counts cells
// from 1, the puzzle from 0. The shared game values stay as they are.
void placePuzzle(Board& board, const Puzzle& puzzle);

}  // namespace quimbel
