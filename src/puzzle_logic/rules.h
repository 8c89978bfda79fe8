// The rules a filled puzzle keeps: its regions, its walls, the distance rule and its givens.
#pragma once

#include "puzzle_logic/puzzle.h"
#include "puzzle_logic/regions.h"

#include <cstddef>
#include <vector>

namespace quimbel {

// Positions i and j of one row or column clash for digit d when |i - j| <= d:
// two equal digits d need at least d other cells between them.
constexpr bool clash(int digit, int i, int j) { return (i > j ? i - j : j - i) <= digit; }

struct RuleBreak {
    enum class Kind {
        RegionTooLarge,    // the region has more cells than MaxDigit(size)
        DigitOutOfRegion,  // the cell holds a digit outside 1 .. the region's cell count
        DigitRepeated,     // the cell holds a digit its region already has
        WallInsideRegion,  // the wall right of (below, when below is set) the cell lies inside a region
        DigitsTooClose,    // the cell and the other cell of its line hold one digit too close together
        GivenRepeated,     // the given names the same cell as an earlier one
        GivenDiffers,      // the given differs from the solution
    };
    Kind kind{};
    int region = -1;  // the region concerned, for the first three kinds
    int column = 0;   // the cell concerned; for DigitsTooClose the later of the two
    int row = 0;
    int otherColumn = 0;  // DigitsTooClose: the earlier cell of the two
    int otherRow = 0;
    int digit = 0;
    bool below = false;        // WallInsideRegion: the wall below the cell rather than right of it
    std::size_t given = 0;     // GivenRepeated, GivenDiffers: index into the puzzle's givens
    std::size_t earlierGiven = 0;  // GivenRepeated: the given it repeats
};

// Every rule the puzzle breaks, in this order: each region's size and first bad digit (in
// flood-fill order), the walls (vertical, then horizontal), pairs too close (rows, then
// columns), and the givens in their order. Empty for a sound puzzle.
std::vector<RuleBreak> ruleBreaks(const Puzzle& puzzle, const Regions& regions);

}  // namespace quimbel
