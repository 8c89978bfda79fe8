// The game's reader: one catalogue block into the board, trusting the catalogue.
#pragma once

#include "game/board.h"
#include "puzzles/catalogue.h"

#include <cstdint>

namespace quimbel {

// The number in the count line of section "#n"; 0 when there is no such section, the count
// line is not a number, or n is a size the board or the format cannot hold.
std::int32_t sectionCount(const Catalogue& catalogue, std::int32_t n);

// Reads block "[n-k" into the board: BoardSize, walls, solution, and the givens into Entries.
// Characters that are not digits are skipped and nothing lands outside the grids. Returns
// false, with the board as it was, when there is no such block or n is out of range.
bool readPuzzle(Board& board, const Catalogue& catalogue, std::int32_t n, std::int32_t k);

}  // namespace quimbel
