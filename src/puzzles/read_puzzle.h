// The game's reader: one catalogue block into the puzzle value, trusting the catalogue.
#pragma once

#include "puzzle_logic/catalogue_lines.h"
#include "puzzle_logic/puzzle.h"

#include <cstdint>
#include <optional>

namespace quimbel {

// The number in the count line of section "#n"; 0 when there is no such section, the count
// line is not a number, or n is a size the board or the format cannot hold.
std::int32_t sectionCount(const Catalogue& catalogue, std::int32_t n);

// Block "[n-k" as stored. Nothing is checked: characters that are not digits are skipped, and
// walls on or beyond the border, digits beyond the N columns and givens off the board are left
// out, since the puzzle has no place for them. None when there is no such block or n is a
// size the board or the format cannot hold.
std::optional<Puzzle> readPuzzle(const Catalogue& catalogue, std::int32_t n, std::int32_t k);

}  // namespace quimbel
