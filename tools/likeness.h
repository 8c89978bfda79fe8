// How alike two layouts of one size are: walls compared under the eight orientations, and
// how many layouts may share one mix of region sizes.
#pragma once

#include "puzzle_logic/regions.h"

namespace quimbel::tools {

// Two puzzles of one size differ in at least this share of the interior wall positions.
inline constexpr int LeastWallDifferencePercent = 25;
// At most this many generated puzzles of one size share one mix of region sizes.
inline constexpr int MostSharingOneMix = 2;

// 2N(N-1): the places between two neighbouring cells.
constexpr int interiorWallPositions(int n) { return 2 * n * (n - 1); }

// Interior wall positions where a and b differ, with b in the orientation closest to a.
int wallDifference(const Regions& a, const Regions& b);

bool wallsDifferEnough(const Regions& a, const Regions& b);

}  // namespace quimbel::tools
