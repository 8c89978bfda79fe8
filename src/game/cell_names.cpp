// Region letters and the spoken names of cells.
#include "game/cell_names.h"


namespace quimbel {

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

std::string fieldCount(int count)
{
    return std::to_string(count) + (count == 1 ? " Feld" : " Felder");
}

std::string cellPlace(std::int32_t x, std::int32_t y)
{
    return "Zeile " + std::to_string(y) + ", Spalte " + std::to_string(x);
}

std::string regionTitle(const Regions& regions, int region)
{
    return "Gebiet " + regionLetter(region) + ", " + fieldCount(regions.cellCount(region));
}

std::string cellName(const Board& board, const Regions& regions, std::int32_t x, std::int32_t y)
{
    std::string name = cellPlace(x, y) + ", " + cellContent(board, x, y);
    // The same entries the yellow highlight marks.
    if (isGiven(board, Cell{x, y}))
        name += ", vorgegeben";
    else if (board.ShowCorrect && isCorrect(board, Cell{x, y}))
        name += ", korrekt";
    if (regions.count > 0)
        name += ", " + regionTitle(regions, regionOfCell(regions, Cell{x, y}));
    return name;
}

}  // namespace quimbel
