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

std::string cellState(const Board& board, Cell cell)
{
    std::string state = cellContent(board, cell.x, cell.y);
    // The same entries the yellow highlight marks, and the ones it leaves out.
    if (board.ShowCorrect && !isGiven(board, cell) && board.entry(cell) > 0)
        state += isCorrect(board, cell) ? ", korrekt" : ", falsch";
    return state;
}

std::string cellName(const Board& board, const Regions& regions, std::int32_t x, std::int32_t y)
{
    std::string name = cellPlace(x, y) + ", " + cellState(board, Cell{x, y});
    if (isGiven(board, Cell{x, y}))
        name += ", vorgegeben";
    if (regions.count > 0)
        name += ", " + regionTitle(regions, regionOfCell(regions, Cell{x, y}));
    return name;
}

std::string briefCellName(const Board& board, const Regions& regions, Cell cell)
{
    std::string name = cellState(board, cell);
    if (regions.count > 0)
        name += ", " + regionLetter(regionOfCell(regions, cell));
    return name;
}

std::string tableCellName(const Board& board, const Regions& regions, Cell cell,
                          std::optional<Cell> cursor)
{
    return cursor == cell ? cellName(board, regions, cell.x, cell.y) : briefCellName(board, regions, cell);
}

}  // namespace quimbel
