// A chosen digit into an open cell.
#include "game/enter_digit.h"

namespace quimbel {

Refusal refusalOf(const Board& board, Cell cell, std::int32_t digit)
{
    if (!onBoard(board, cell))
        return Refusal::OffBoard;
    if (isGiven(board, cell))
        return Refusal::Given;
    if (digit < 0 || digit > MaxDigit(board.BoardSize))
        return Refusal::OutOfRange;
    return Refusal::None;
}

Refusal enterDigit(Board& board, Cell cell, std::int32_t digit)
{
    const Refusal why = refusalOf(board, cell, digit);
    if (why == Refusal::None)
        board.Entries[cell.x][cell.y] = digit;
    return why;
}

}  // namespace quimbel
