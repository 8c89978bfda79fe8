// Writing a chosen digit into a cell: how the keyboard and assistive tools play.
#pragma once

#include "game/board.h"

namespace quimbel {

// Why a digit cannot go into a cell.
enum class Refusal {
    None,
    OffBoard,    // no such cell, or no board yet
    Given,       // the cell's digit is given
    OutOfRange,  // above MaxDigit (or below 0)
};

// Whether digit (0 = empty) may go into cell: an open cell on the board and a digit
// from 0 to MaxDigit, the digits a click can reach. None when it may.
Refusal refusalOf(const Board& board, Cell cell, std::int32_t digit);

// Sets the entry of cell to digit unless refusalOf refuses it, and says which;
// a refused digit leaves the board as it is.
Refusal enterDigit(Board& board, Cell cell, std::int32_t digit);

}  // namespace quimbel
