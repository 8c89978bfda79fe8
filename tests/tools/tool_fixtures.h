// Small hand-drawn puzzles for the tool's tests: regions as a picture of letters, one row a line.
#pragma once

#include "puzzle_logic/puzzle.h"

#include <QStringList>

namespace quimbel::tools::testing {

// Cells with the same letter, side by side, share a region; a wall runs wherever the letters of
// two neighbours differ. The solution rows are digits; givens read "34=3", column first.
inline Puzzle drawnPuzzle(const QStringList& picture, const QStringList& solution = {},
                          const QStringList& givens = {})
{
    Puzzle puzzle;
    const int n = static_cast<int>(picture.size());
    puzzle.size = n;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            if (column + 1 < n)
                puzzle.wallRight[row][column] = picture[row][column] != picture[row][column + 1];
            if (row + 1 < n)
                puzzle.wallBelow[column][row] = picture[row][column] != picture[row + 1][column];
            if (!solution.isEmpty())
                puzzle.solution[row][column] =
                    static_cast<std::uint8_t>(solution[row][column].digitValue());
        }
    for (const QString& given : givens)
        puzzle.givens.push_back(
            {given[0].digitValue() - 1, given[1].digitValue() - 1, given[3].digitValue()});
    return puzzle;
}

}  // namespace quimbel::tools::testing
