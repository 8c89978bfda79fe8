// The play actions on a dealt board: cycling a cell, the hint and the completion test.
#pragma once

#include <optional>

#include "game/board.h"
#include "puzzle_logic/random.h"

namespace quimbel {

// Raises the digit of open cell (x, y), wrapping past MaxDigit to empty.
// Givens and cells outside 1..BoardSize are left alone.
void cycleCell(Board& board, std::int32_t x, std::int32_t y);

// The cells that are empty or hold a digit other than the solution's: those a hint may fill.
int cellsToFill(const Board& board);

// Fills one random empty or wrong cell with its solution digit, but only while
// at least two such cells are left. Returns the cell it filled.
std::optional<Cell> giveHint(Board& board, RandomSource& random);

// True when every cell holds its solution digit (compared with the stored
// solution, not with the rules).
bool BoardSolved(const Board& board);

}  // namespace quimbel
