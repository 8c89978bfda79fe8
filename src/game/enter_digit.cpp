// A chosen digit into an open cell.
#include "game/enter_digit.h"

namespace quimbel {

bool canEnterDigit(const Board& board, std::int32_t x, std::int32_t y, std::int32_t digit)
{
    const std::int32_t n = board.BoardSize;
    if (n < 1 || n > MaxBoardSize || x < 1 || y < 1 || x > n || y > n)
        return false;
    return board.Givens[x][y] == 0 && digit >= 0 && digit <= MaxDigit(n);
}

bool enterDigit(Board& board, std::int32_t x, std::int32_t y, std::int32_t digit)
{
    if (!canEnterDigit(board, x, y, digit))
        return false;
    board.Entries[x][y] = digit;
    return true;
}

}  // namespace quimbel
