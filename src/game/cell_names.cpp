// Region letters and the spoken names of cells.
#include "game/cell_names.h"

#include "puzzle_logic/regions.h"
#include "puzzles/place_puzzle.h"

namespace quimbel {

BoardRegions boardRegions(const Board& board)
{
    BoardRegions named;
    const Puzzle puzzle = wallsOfBoard(board);
    const int n = puzzle.size;
    if (n < 1)
        return named;
    // The flood fill numbers the regions as it meets their first cell in
    // reading order, which is the order of the letters.
    const Regions regions = findRegions(puzzle);
    named.count = regions.count;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            named.regionOf[column + 1][row + 1] = regions.regionOf[cellIndex(n, row, column)];
    for (int r = 0; r < regions.count; ++r)
        named.cellCount[r] = regions.cellCount(r);
    return named;
}

std::string regionLetter(int region)
{
    std::string letters;
    for (int rest = region + 1; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return letters;
}

std::string cellContent(const Board& board, std::int32_t x, std::int32_t y)
{
    const std::int32_t v = board.Entries[x][y];
    return v > 0 ? std::to_string(v) : std::string("leer");
}

std::string cellName(const Board& board, const BoardRegions& regions, std::int32_t x, std::int32_t y)
{
    std::string name = "Zeile " + std::to_string(y) + ", Spalte " + std::to_string(x) + ", "
                       + cellContent(board, x, y);
    const std::int32_t v = board.Entries[x][y];
    const bool given = v > 0 && v == board.Givens[x][y];
    // The same entries the yellow highlight marks.
    if (given)
        name += ", vorgegeben";
    else if (board.ShowCorrect && v > 0 && v == board.Solution[x][y])
        name += ", korrekt";
    if (regions.count > 0) {
        const int region = regions.regionOf[x][y];
        const int cells = regions.cellCount[region];
        name += ", Gebiet " + regionLetter(region) + ", " + std::to_string(cells)
                + (cells == 1 ? " Feld" : " Felder");
    }
    return name;
}

}  // namespace quimbel
