// Making new puzzles aimed at a tier: a random region layout, a filling, and the givens it needs.
#pragma once

#include "puzzle_logic/random.h"
#include "puzzle_logic/grading.h"
#include "puzzle_logic/puzzle.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quimbel::tools {

// What a puzzle is made for: its tier, and for a hard one whether its solve must need subsets.
struct Aim {
    Tier tier = Tier::Easy;
    bool subsets = false;
    Aim() = default;
    Aim(Tier aimedTier, bool needsSubsets = false) : tier(aimedTier), subsets(needsSubsets) {}
};

// A puzzle of the given size (5 to 8) and exactly the aimed tier (below TooHard) that keeps
// every rule of one generated catalogue puzzle: regions of at most MaxDigit(size) cells
// with at least one that large, a number of givens in the size's range and none redundant,
// and the pacing rules. Each puzzle of apartFrom keeps its distance: enough walls and
// solution digits differ. The same generator state gives the same puzzle. Empty only if no
// puzzle turned up within a fixed number of tries.
std::optional<Puzzle> generatePuzzle(int size, Aim aim, RandomSource& random,
                                     const std::vector<Puzzle>& apartFrom = {});

// "hmse": one letter per puzzle, e easy, m medium, h hard, s hard with a moment that needs
// subsets; false on anything else or nothing.
bool aimsFromLetters(std::string_view letters, std::vector<Aim>& aims);

// How far a section has come: the puzzles made so far and the layouts tried for all of them.
struct SectionProgress {
    int made = 0;
    long tries = 0;
};

// The generated puzzles of one section, one per aim and numbered down from first, all drawn
// from one generator seeded with seed. Each keeps apart from the printed puzzles and from
// those made before it, and no mix of region sizes comes more than twice among the generated
// ones. Empty if some puzzle did not turn up. progress, when given, hears of every layout
// tried and every puzzle made.
std::optional<std::vector<Puzzle>> generateSection(
    int size, const std::vector<Aim>& aims, unsigned seed, int first,
    const std::vector<Puzzle>& printed = {},
    const std::function<void(const SectionProgress&)>& progress = {});

}  // namespace quimbel::tools
