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

struct Grade {
    Tier tier = Tier::TooHard;
    int rounds = 0;         // placing steps of the full run, T1 to T4
    int firstRound = 0;     // cells the first round places
    int trivial = 0;        // givens and one-cell regions
    int open = 0;           // cells - trivial
    int distanceSteps = 0;  // times T3 was applied
    int subsetSteps = 0;    // times T4 was applied
    bool contradiction = false;  // the givens clash, or a technique emptied a cell
    // The cells as the full run left them, row by row; 0 = still open.
    std::array<std::uint8_t, MaxCells> filled{};
};

// Grades the puzzle that regions and givens make. Every region must have at most 9 cells.
Grade gradePuzzle(const Regions& regions, const std::vector<Given>& givens);

}  // namespace quimbel
