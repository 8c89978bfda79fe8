// Canonical form over the eight orientations of the square.
#include "canonical_form.h"

#include "puzzle_logic/orientation.h"

namespace quimbel::tools {

CanonicalForm canonicalForm(const Puzzle& puzzle, const Regions& regions)
{
    const int n = puzzle.size;
    CanonicalForm best;
    best.size = n;
    best.cells.fill(0xff);
    for (const Orientation orientation : allOrientations()) {
        // Each cell's region and digit, at the place the orientation moves the cell to.
        std::array<std::uint8_t, MaxCells> regionAt{};
        std::array<std::uint8_t, MaxCells> digitAt{};
        for (int row = 0; row < n; ++row)
            for (int column = 0; column < n; ++column) {
                const CellPosition to = orientedCell(orientation, n, {column, row});
                regionAt[cellIndex(n, to.row, to.column)] = regions.regionOf[cellIndex(n, row, column)];
                digitAt[cellIndex(n, to.row, to.column)] = puzzle.solution[row][column];
            }
        // Regions are renumbered in order of first appearance, so the labels do not depend
        // on the orientation the puzzle was stored in.
        CanonicalForm form;
        form.size = n;
        std::array<std::uint8_t, MaxCells> label;
        label.fill(0xff);
        std::uint8_t nextLabel = 0;
        for (int cell = 0; cell < n * n; ++cell) {
            if (label[regionAt[cell]] == 0xff)
                label[regionAt[cell]] = nextLabel++;
            form.cells[2 * cell] = label[regionAt[cell]];
            form.cells[2 * cell + 1] = digitAt[cell];
        }
        if (form < best)
            best = form;
    }
    return best;
}

}  // namespace quimbel::tools
