// The keyboard cursor: one cell of the board, moved in steps that stop at the edges.
#pragma once

#include <cstdint>

namespace quimbel {

struct BoardCursor {
    std::int32_t x = 1;  // column, from 1
    std::int32_t y = 1;  // row, from 1
    friend bool operator==(const BoardCursor&, const BoardCursor&) = default;
};

enum class CursorStep { Left, Right, Up, Down, RowStart, RowEnd };

// The cursor after one step on an n x n board; a cursor outside the board
// (after the size changed) is first brought back into it.
BoardCursor stepCursor(BoardCursor cursor, CursorStep step, std::int32_t n);

}  // namespace quimbel
