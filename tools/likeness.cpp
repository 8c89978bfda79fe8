// Comparing two puzzles' walls and solutions under the eight orientations.
#include "likeness.h"

#include "puzzle_logic/orientation.h"

#include <algorithm>
#include <array>

namespace quimbel::tools {

// Both layouts must have the same size, since b is read with a's. A wall is taken to stand where
// two neighbours have different region numbers, so how the regions are numbered does not matter.
int wallDifference(const Regions& a, const Regions& b)
{
    const int n = a.size;
    // The largest count possible, 60 at size 6, so an orientation can only lower it.
    int best = interiorWallPositions(n);
    for (const Orientation orientation : allOrientations()) {
        // b's regions with b turned or mirrored.
        std::array<std::uint8_t, MaxCells> turned{};
        // The whole board is turned before comparing, because the comparison also reads the cells
        // to the right and below.
        for (int row = 0; row < n; ++row)
            for (int column = 0; column < n; ++column) {
                const CellPosition to = orientedCell(orientation, n, {column, row});
                turned[cellIndex(n, to.row, to.column)] = b.regionOf[cellIndex(n, row, column)];
            }
        int differ = 0;
        for (int row = 0; row < n; ++row)
            for (int column = 0; column < n; ++column) {
                const int cell = cellIndex(n, row, column);
                // Each pair is counted once, from its left or upper cell. In the last column cell
                // + 1 would already be the next row's first cell.
                if (column + 1 < n)
                    differ += (a.regionOf[cell] != a.regionOf[cell + 1])
                              != (turned[cell] != turned[cell + 1]);
                if (row + 1 < n)
                    differ += (a.regionOf[cell] != a.regionOf[cell + n])
                              != (turned[cell] != turned[cell + n]);
            }
        best = std::min(best, differ);
    }
    return best;
}

bool wallsDifferEnough(const Regions& a, const Regions& b)
{
    // Multiplying out avoids rounding: of 60 positions at size 6, 18 are enough and 17 are not.
    return 100 * wallDifference(a, b) >= LeastWallDifferencePercent * interiorWallPositions(a.size);
}

int solutionAgreement(const Puzzle& a, const Puzzle& b)
{
    const int n = a.size;
    int best = 0;
    for (const Orientation orientation : allOrientations()) {
        int agree = 0;
        for (int row = 0; row < n; ++row)
            for (int column = 0; column < n; ++column) {
                const CellPosition to = orientedCell(orientation, n, {column, row});
                // No turned copy is needed here, as each cell is compared on its own with the
                // place it lands on in a.
                agree += a.solution[to.row][to.column] == b.solution[row][column];
            }
        best = std::max(best, agree);
    }
    return best;
}

bool solutionsDifferEnough(const Puzzle& a, const Puzzle& b)
{
    // At size 6 the bound is 60 * 36 = 2160, so 21 agreeing cells pass and 22 do not.
    return 100 * solutionAgreement(a, b) <= MostSolutionAgreementPercent * a.size * a.size;
}

}  // namespace quimbel::tools
