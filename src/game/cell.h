// A cell of the board by column and row: the one type for the mouse's, the cursor's and the game's cells.
#pragma once

#include <cstdint>

#include "puzzle_logic/puzzle.h"
#include "puzzle_logic/regions.h"

namespace quimbel {

struct Cell {
    std::int32_t x = 1;  // column, from 1
    std::int32_t y = 1;  // row, from 1
    friend bool operator==(const Cell&, const Cell&) = default;
};

inline bool onBoard(Cell cell, std::int32_t n)
{
    return cell.x >= 1 && cell.y >= 1 && cell.x <= n && cell.y <= n;
}

// The cell's place in reading order (row by row from the top left, from 0), the order of
// the puzzle library's cells and of the board's cells for assistive tools.
inline int readingIndex(Cell cell, std::int32_t n)
{
    return cellIndex(n, cell.y - 1, cell.x - 1);
}

inline Cell cellAtReadingIndex(int index, std::int32_t n)
{
    return {index % n + 1, index / n + 1};
}

// The region of a cell of the board the regions were found on, numbered from 0 in reading
// order of the regions' first cells, the order of their letters A, B, ...
inline int regionOfCell(const Regions& regions, Cell cell)
{
    return regions.regionOf[std::size_t(readingIndex(cell, regions.size))];
}

}  // namespace quimbel
