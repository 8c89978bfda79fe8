// The same puzzle in any of its eight orientations has one canonical form.
#pragma once

#include "puzzle_logic/puzzle.h"
#include "puzzle_logic/regions.h"

#include <array>

namespace quimbel::tools {

// Region layout plus solution, in the orientation whose encoding is smallest.
struct CanonicalForm {
    int size = 0;
    std::array<std::uint8_t, 2 * MaxCells> cells{};
    auto operator<=>(const CanonicalForm&) const = default;
};

CanonicalForm canonicalForm(const Puzzle& puzzle, const Regions& regions);

}  // namespace quimbel::tools
