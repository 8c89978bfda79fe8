// The mix of region sizes of a layout: how many regions of each size it has.
#pragma once

#include "puzzle_logic/regions.h"

#include <array>
#include <string>

namespace quimbel::tools {

// mix[k]: regions of k cells. A region may span the whole board before the rules reject it.
using RegionMix = std::array<int, MaxCells + 1>;

inline RegionMix regionMix(const Regions& regions)
{
    RegionMix mix{};
    for (int region = 0; region < regions.count; ++region)
        ++mix[regions.cellCount(region)];
    return mix;
}

// "1x2 2x1 3x4 4x5": two one-cell regions, one of two cells, ...
inline std::string regionSizes(const Regions& regions)
{
    const RegionMix mix = regionMix(regions);
    std::string text;
    for (int size = 1; size <= MaxCells; ++size)
        if (mix[size] != 0) {
            if (!text.empty())
                text += ' ';
            text += std::to_string(size);
            text += 'x';
            text += std::to_string(mix[size]);
        }
    return text;
}

}  // namespace quimbel::tools
