// Writing a puzzle as catalogue lines.
#pragma once

#include "puzzle_logic/puzzle.h"

#include <string>
#include <vector>

namespace quimbel::tools {

// The block from its header "[N-k" to its last given; givens in row order, then column order.
std::vector<std::string> blockLines(const Puzzle& puzzle);

}  // namespace quimbel::tools
