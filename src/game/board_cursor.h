// The keyboard cursor's steps: one cell of the board, moved in steps that stop at the edges.
#pragma once

#include <cstdint>

#include "game/cell.h"

namespace quimbel {

enum class CursorStep { Left, Right, Up, Down, RowStart, RowEnd };

// The cursor after one step on an n x n board; a cursor outside the board
// (after the size changed) is first brought back into it.
Cell stepCursor(Cell cursor, CursorStep step, std::int32_t n);

}  // namespace quimbel
