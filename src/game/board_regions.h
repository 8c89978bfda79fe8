// The regions of a dealt board by letter: which region each cell is in and how many cells each has.
#pragma once

#include <array>
#include <cstdint>

#include "game/board.h"

namespace quimbel {

// The regions, numbered from 0 in reading order of their first cell (row by row,
// left to right), the order of their letters A, B, ..., so that a player who cannot
// see the walls can still tell which cells belong together.
struct BoardRegions {
    int count = 0;
    std::array<std::array<std::int32_t, GridDim>, GridDim> regionOf{};  // [column][row], from 0
    std::array<std::int32_t, GridDim * GridDim> cellCount{};            // per region

    friend bool operator==(const BoardRegions&, const BoardRegions&) = default;
};

}  // namespace quimbel
