// The rules that keep a generated puzzle fair and paced, shared by the generator and the check.
#pragma once

#include "puzzle_logic/grading.h"
#include "puzzle_logic/puzzle.h"
#include "puzzle_logic/regions.h"

#include <string>
#include <vector>

namespace quimbel::tools {

// At most this share of the cells may be one-cell regions.
inline constexpr int MostOneCellPercent = 12;
bool oneCellRegionsFit(const Regions& regions);

// A hard puzzle gets stuck at least this often, so that its depth comes from several
// distinct moments rather than one.
inline constexpr int LeastHardMoments = 2;

// One message per broken pacing rule: one-cell regions, trivial cells, an opening of singles
// and the first round's size, the number of rounds, the share of rounds that place a single cell, and the moments
// of a hard puzzle. Empty when the puzzle keeps them all.
std::vector<std::string> pacingFaults(const Puzzle& puzzle, const Regions& regions,
                                      const Grade& grade);

// Index of a given the puzzle can do without: removing it leaves one solution and the tier
// no higher. Only looked for while the puzzle has more givens than its size's least number;
// -1 when there is none. The puzzle must have exactly one solution and a tier below TooHard.
int redundantGiven(const Puzzle& puzzle, const Regions& regions, Tier tier);

}  // namespace quimbel::tools
