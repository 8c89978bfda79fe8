// How many puzzles of each tier a section holds; its printed block counts as easy.
#pragma once

#include "puzzle_logic/grading.h"

#include <array>

namespace quimbel::tools {

struct TierQuota {
    std::array<int, 3> puzzles{};  // easy, medium, hard
    bool subsetsNeeded = false;    // some hard puzzle's solve needs subsets (T4)
    int of(Tier tier) const { return puzzles[static_cast<int>(tier)]; }
};

constexpr TierQuota tierQuota(int size)
{
    switch (size) {
    case 5: return {{1, 0, 0}, false};
    case 6: return {{7, 7, 7}, false};
    case 7: return {{6, 7, 7}, true};
    case 8: return {{2, 2, 2}, true};
    default: return {};
    }
}

}  // namespace quimbel::tools
