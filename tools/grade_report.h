// The grade listing of a catalogue: one line per puzzle and the tier counts of each section.
#pragma once

#include "catalogue_reader.h"

#include "puzzle_logic/grading.h"
#include "puzzle_logic/regions.h"

#include <string>
#include <vector>

namespace quimbel::tools {

// A block's grade, or why it has none: a region larger than the digits can fill, a given that
// its region cannot hold or that shares a cell with another, givens that contradict one
// another. A puzzle too hard for the graded solver has a grade.
struct BlockGrade {
    Grade grade;
    Fault fault;  // empty text when graded
    bool graded() const { return fault.text.empty(); }
};
BlockGrade gradeBlock(const ParsedBlock& block, const Regions& regions);

// "6-20  hard  rounds 14  round 1 9%  trivial 11%  givens 2  regions 1x2 2x2 3x2 4x6
// single-cell rounds 3  moments 2 (T3 after round 4, T4 after round 9)" for each block, then
// "#6: 7 easy, 7 medium, 7 hard, 0 too hard" after each section. Shares are of the open cells
// (round 1) and of all cells (trivial), rounded to whole percent. A moment is a point where no
// single is left, with the technique that got the solve going again. A block without a grade
// gets "6-20  not graded: ..." and, with ungraded given, its fault.
std::vector<std::string> gradeReport(const ParsedCatalogue& catalogue, Faults* ungraded = nullptr);

}  // namespace quimbel::tools
