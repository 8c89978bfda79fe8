// The puzzle on the board as the puzzle library's value, so that the library's rules can judge a deal.
#pragma once

#include "game/board.h"
#include "puzzle_logic/puzzle.h"

namespace quimbel {

// Size, inner walls, solution and Givens (in row order, then column order) of the board;
// whatever lies outside the N x N cells and their inner walls is not looked at. A board
// larger than the format allows gives size 0.
Puzzle puzzleOnBoard(const Board& board);

}  // namespace quimbel
