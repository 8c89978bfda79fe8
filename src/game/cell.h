// A cell of the board by column and row: the one type for the mouse's, the cursor's and the game's cells.
#pragma once

#include <cstdint>

#include "puzzle_logic/puzzle.h"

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

}  // namespace quimbel
