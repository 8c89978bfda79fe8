// Writing a chosen digit into a cell: how the keyboard and assistive tools play.
#pragma once

#include "game/board.h"

namespace quimbel {

// Whether digit (0 = empty) may go into cell (x, y): an open cell on the
// board and a digit from 0 to MaxDigit, the digits a click can reach.
bool canEnterDigit(const Board& board, std::int32_t x, std::int32_t y, std::int32_t digit);

// Sets the entry of cell (x, y) to digit when canEnterDigit allows it, and
// returns whether it did; otherwise the board stays as it is.
bool enterDigit(Board& board, std::int32_t x, std::int32_t y, std::int32_t digit);

// Why a digit cannot go into a cell.
enum class Refusal {
    None,
    OffBoard,    // no such cell, or no board yet
    Given,       // the cell's digit is given
    OutOfRange,  // above MaxDigit (or below 0)
};

Refusal refusalOf(const Board& board, Cell cell, std::int32_t digit);

}  // namespace quimbel
