// The grade listing of a catalogue: one line per puzzle and the tier counts of each section.
#pragma once

#include "catalogue_reader.h"

#include <string>
#include <vector>

namespace quimbel::tools {

// "6-20  hard  rounds 14  round 1 9%  trivial 11%  givens 2  regions 1x2 2x2 3x2 4x6
// single-cell rounds 3  moments 2 (T3 after round 4, T4 after round 9)" for each block, then
// "#6: 7 easy, 7 medium, 7 hard, 0 too hard" after each section. Shares are of the open cells
// (round 1) and of all cells (trivial), rounded to whole percent. A moment is a point where no
// single is left, with the technique that got the solve going again.
std::vector<std::string> gradeReport(const ParsedCatalogue& catalogue);

}  // namespace quimbel::tools
