// A chosen digit into an open cell.
#include "game/enter_digit.h"

namespace quimbel {

bool canEnterDigit(const Board& board, std::int32_t x, std::int32_t y, std::int32_t digit)
{
    return onBoard(board, Cell{x, y}) && !isGiven(board, Cell{x, y}) && digit >= 0
        && digit <= MaxDigit(board.BoardSize);
}

Refusal refusalOf(const Board& board, Cell cell, std::int32_t digit)
{
    if (!onBoard(board, cell))
        return Refusal::OffBoard;
    if (isGiven(board, cell))
        return Refusal::Given;
    if (!canEnterDigit(board, cell.x, cell.y, digit))
        return Refusal::OutOfRange;
    return Refusal::None;
}

bool enterDigit(Board& board, std::int32_t x, std::int32_t y, std::int32_t digit)
{
    if (!canEnterDigit(board, x, y, digit))
        return false;
    board.Entries[x][y] = digit;
    return true;
}

}  // namespace quimbel
