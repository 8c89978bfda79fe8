// How alike two puzzles of one size are: walls and solutions compared under the eight
// orientations, and how many layouts may share one mix of region sizes.
#pragma once

#include "puzzle_logic/puzzle.h"
#include "puzzle_logic/regions.h"

namespace quimbel::tools {

// Two puzzles of one size differ in at least this share of the interior wall positions.
inline constexpr int LeastWallDifferencePercent = 30;
// Two puzzles of one size agree in at most this share of their solution digits.
inline constexpr int MostSolutionAgreementPercent = 60;
// At most this many generated puzzles of one size share one mix of region sizes.
inline constexpr int MostSharingOneMix = 2;

// 2N(N-1): the places between two neighbouring cells.
constexpr int interiorWallPositions(int n) { return 2 * n * (n - 1); }

// Interior wall positions where a and b differ, with b in the orientation closest to a.
int wallDifference(const Regions& a, const Regions& b);

bool wallsDifferEnough(const Regions& a, const Regions& b);

// Cells where the solutions of a and b hold the same digit, with b in the orientation that
// makes the most of them.
int solutionAgreement(const Puzzle& a, const Puzzle& b);

bool solutionsDifferEnough(const Puzzle& a, const Puzzle& b);

}  // namespace quimbel::tools
