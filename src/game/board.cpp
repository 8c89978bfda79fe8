// Clearing the board, the givens snapshot and the click-cycle limit.
#include "game/board.h"

#include "puzzle_logic/format.h"

namespace quimbel {

void Board::clear()
{
    Solution = {};
    Givens = {};
    Entries = {};
    WallRight = {};
    WallBelow = {};
}

void Board::snapshotGivens()
{
    Givens = Entries;
}

std::int32_t MaxDigit(std::int32_t n)
{
    return largestDigit(n);
}

}  // namespace quimbel
