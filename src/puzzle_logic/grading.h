// Grading a puzzle by the reasoning it needs: which techniques solve it and in how many rounds.
#pragma once

#include "puzzle_logic/puzzle.h"
#include "puzzle_logic/regions.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quimbel {

// Ordered from easiest to hardest, so tiers compare with < and >.
enum class Tier { Easy, Medium, Hard, TooHard };

std::string_view tierName(Tier tier);  // "easy", "medium", "hard", "too hard"

// The eliminations that get a solve going again when no single is left.
enum class Technique { Distance, Subsets };  // T3, T4

std::string_view techniqueName(Technique technique);  // "T3", "T4"

// A stuck point of the solve: no single left after `afterRound` rounds. Its technique is the
// hardest one needed before a single turned up again.
struct Moment {
    int afterRound = 0;
    Technique technique = Technique::Distance;
    bool operator==(const Moment&) const = default;
};

struct Grade {
    Tier tier = Tier::TooHard;
    int rounds = 0;         // placing steps of the full run, T1 to T4
    int firstRound = 0;     // cells the first round places
    int singleCellRounds = 0;     // rounds that place one cell only
    std::vector<Moment> moments;  // the stuck points of the full run, in order
    int trivial = 0;        // givens and one-cell regions
    int open = 0;           // cells - trivial
    int distanceSteps = 0;  // times T3 was applied
    int subsetSteps = 0;    // times T4 was applied

    // Whether some moment needs subsets, where distance elimination alone stays stuck.
    bool needsSubsets() const;
    bool contradiction = false;  // the givens clash, or a technique emptied a cell
    // The cells as the full run left them, row by row; 0 = still open.
    std::array<std::uint8_t, MaxCells> filled{};
};

// Grades the puzzle that regions and givens make. Every region must have at most 9 cells.
Grade gradePuzzle(const Regions& regions, const std::vector<Given>& givens);

}  // namespace quimbel
