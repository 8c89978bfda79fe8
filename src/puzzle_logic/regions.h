// The regions that a puzzle's walls make: which region each cell is in, and each region's cells.
#pragma once

#include "puzzle_logic/puzzle.h"

namespace quimbel {

struct Regions {
    int size = 0;
    int count = 0;
    std::array<std::uint8_t, MaxCells> regionOf{};   // cell -> region
    std::array<std::uint8_t, MaxCells> cells{};      // cells grouped by region
    std::array<std::uint8_t, MaxCells + 1> start{};  // region r holds cells[start[r]..start[r+1])

    int cellCount(int region) const { return start[region + 1] - start[region]; }
    int largest() const;

    friend bool operator==(const Regions&, const Regions&) = default;
};

// Flood-fills the cells that are connected without crossing a wall.
Regions findRegions(const Puzzle& puzzle);

}  // namespace quimbel
