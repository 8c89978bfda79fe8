// The hand-made blocks that open the sections, read from the shipped catalogue.
#pragma once

#include "puzzle_logic/puzzle.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quimbel::tools {

// The printed block of a section as the shipped catalogue holds it, header first; empty for
// a size without one. The block is the section's highest number, "[N-count".
const std::vector<std::string_view>& printedBlock(int size);

// The same block as a puzzle; empty for a size without one.
std::optional<Puzzle> printedPuzzle(int size);

}  // namespace quimbel::tools
