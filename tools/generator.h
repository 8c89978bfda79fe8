// Making new puzzles aimed at a tier: a random region layout, a filling, and the givens it needs.
#pragma once

#include "puzzle_logic/random.h"
#include "puzzle_logic/grading.h"
#include "puzzle_logic/puzzle.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quimbel::tools {

// A puzzle of the given size (5 to 8) and exactly the given tier (below TooHard) that keeps
// every rule of one generated catalogue puzzle: regions of at most largestDigit(size) cells with at
// least one that large, a number of givens in the size's range and none redundant, and the
// pacing rules. The same generator state gives the same puzzle. Empty only if no puzzle
// turned up within a fixed number of tries.
std::optional<Puzzle> generatePuzzle(int size, Tier tier, RandomSource& random);

// "hmme": one letter per puzzle, e easy, m medium, h hard; false on anything else or nothing.
bool tiersFromLetters(std::string_view letters, std::vector<Tier>& tiers);

// The generated puzzles of one section, one per entry of tiers and numbered down from first,
// all drawn from one generator seeded with seed. Each is kept apart from those before it:
// enough walls differ under every orientation, and no mix of region sizes comes more than
// twice. Empty if some puzzle did not turn up.
std::optional<std::vector<Puzzle>> generateSection(int size, const std::vector<Tier>& tiers,
                                                   unsigned seed, int first);

}  // namespace quimbel::tools
