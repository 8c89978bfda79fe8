// Region finding by flood fill over the walls.
#include "puzzle_logic/regions.h"

namespace quimbel {

int Regions::largest() const
{
    int best = 0;
    for (int r = 0; r < count; ++r)
        if (cellCount(r) > best)
            best = cellCount(r);
    return best;
}

Regions findRegions(const Puzzle& puzzle)
{
    Regions regions;
    const int n = puzzle.size;
    regions.size = n;
    constexpr std::uint8_t unset = 0xff;
    regions.regionOf.fill(unset);
    int filled = 0;
    for (int seed = 0; seed < n * n; ++seed) {
        if (regions.regionOf[seed] != unset)
            continue;
        const auto region = static_cast<std::uint8_t>(regions.count++);
        regions.start[region] = static_cast<std::uint8_t>(filled);
        regions.regionOf[seed] = region;
        regions.cells[filled++] = static_cast<std::uint8_t>(seed);
        // The cells array itself serves as the flood-fill queue.
        for (int next = regions.start[region]; next < filled; ++next) {
            const int cell = regions.cells[next];
            const int row = cell / n;
            const int column = cell % n;
            auto visit = [&](int neighbour) {
                if (regions.regionOf[neighbour] == unset) {
                    regions.regionOf[neighbour] = region;
                    regions.cells[filled++] = static_cast<std::uint8_t>(neighbour);
                }
            };
            if (column + 1 < n && !puzzle.wallRight[row][column])
                visit(cell + 1);
            if (column > 0 && !puzzle.wallRight[row][column - 1])
                visit(cell - 1);
            if (row + 1 < n && !puzzle.wallBelow[column][row])
                visit(cell + n);
            if (row > 0 && !puzzle.wallBelow[column][row - 1])
                visit(cell - n);
        }
    }
    regions.start[regions.count] = static_cast<std::uint8_t>(filled);
    return regions;
}

}  // namespace quimbel
