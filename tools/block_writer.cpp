// Writing a puzzle as catalogue lines.
#include "block_writer.h"

#include "puzzle_logic/format.h"

#include <algorithm>

namespace quimbel::tools {

// Turns a puzzle into text lines in a fixed order: header, n lines of walls right of cells, n
// lines of walls below cells, n solution rows, then the givens. The reader tells these groups
// apart by position alone, so the order must stay.
std::vector<std::string> blockLines(const Puzzle& puzzle)
{
    const int n = puzzle.size;
    std::vector<std::string> lines;
    lines.push_back(blockHeader(n, puzzle.number));
    for (int row = 0; row < n; ++row) {
        std::string line;
        // Stops before the border. Walls right of columns 0 and 2 give "13".
        for (int column = 0; column + 1 < n; ++column)
            if (puzzle.wallRight[row][column])
                line += static_cast<char>('1' + column);
        lines.push_back(line);
    }
    for (int column = 0; column < n; ++column) {
        std::string line;
        for (int row = 0; row + 1 < n; ++row)
            if (puzzle.wallBelow[column][row])
                line += static_cast<char>('1' + row);
        lines.push_back(line);
    }
    for (int row = 0; row < n; ++row) {
        std::string line;
        for (int column = 0; column < n; ++column)
            line += static_cast<char>('0' + puzzle.solution[row][column]);
        lines.push_back(line);
    }
    // Sorted in a copy, as the caller's puzzle is const.
    std::vector<Given> givens = puzzle.givens;
    std::sort(givens.begin(), givens.end(), [](const Given& a, const Given& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    for (const Given& given : givens)
        lines.push_back(givenText(given));
    return lines;
}

}  // namespace quimbel::tools
