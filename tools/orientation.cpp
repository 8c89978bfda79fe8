// Canonical form over the eight symmetries of the square.
#include "orientation.h"

namespace quimbel::tools {

CanonicalForm canonicalForm(const Puzzle& puzzle, const Regions& regions)
{
    const int n = puzzle.size;
    CanonicalForm best;
    best.size = n;
    best.cells.fill(0xff);
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        CanonicalForm form;
        form.size = n;
        // Regions are renumbered in order of first appearance, so the labels do not depend
        // on the orientation the puzzle was stored in.
        std::array<std::uint8_t, MaxCells> label;
        label.fill(0xff);
        std::uint8_t nextLabel = 0;
        for (int row = 0; row < n; ++row) {
            for (int column = 0; column < n; ++column) {
                int fromRow = (symmetry & 1) ? column : row;
                int fromColumn = (symmetry & 1) ? row : column;
                if (symmetry & 2)
                    fromRow = n - 1 - fromRow;
                if (symmetry & 4)
                    fromColumn = n - 1 - fromColumn;
                const int region = regions.regionOf[cellIndex(n, fromRow, fromColumn)];
                if (label[region] == 0xff)
                    label[region] = nextLabel++;
                const int at = 2 * cellIndex(n, row, column);
                form.cells[at] = label[region];
                form.cells[at + 1] = puzzle.solution[fromRow][fromColumn];
            }
        }
        if (form < best)
            best = form;
    }
    return best;
}

}  // namespace quimbel::tools
