// Clearing the board and the givens snapshot.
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

}  // namespace quimbel
