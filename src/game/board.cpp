// Clearing the board, the givens snapshot and the click-cycle limit.
#include "game/board.h"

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
    switch (n) {
    case 6: return 4;
    case 7: return 5;
    default: return n - 1;
    }
}

}  // namespace quimbel
