// Making new puzzles: a random region layout, a filling of it, and givens that deduction needs.
#pragma once

#include "game/random.h"
#include "puzzle_logic/puzzle.h"

#include <optional>

namespace quimbel::tools {

// A puzzle of the given size (5 to 8) that passes every catalogue rule on its own: regions of
// at most MaxDigit cells with at least one that large, a unique solution that elementary
// deduction finds, and a number of givens in the size's range. The same generator state
// gives the same puzzle. Empty only if no puzzle turned up within a fixed number of tries.
std::optional<Puzzle> generatePuzzle(int size, RandomSource& random);

}  // namespace quimbel::tools
