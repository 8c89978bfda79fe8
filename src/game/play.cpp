// The play actions on a dealt board.
#include "game/play.h"

namespace quimbel {

namespace {

bool needsFilling(const Board& board, std::int32_t x, std::int32_t y)
{
    return board.Solution[x][y] > 0 && board.Entries[x][y] != board.Solution[x][y];
}

}  // namespace

void cycleCell(Board& board, std::int32_t x, std::int32_t y)
{
    if (!onBoard(board, Cell{x, y}) || isGiven(board, Cell{x, y}))
        return;
    std::int32_t& entry = board.Entries[x][y];
    entry = entry + 1;
    if (entry > MaxDigit(board.BoardSize))
        entry = 0;
}

int cellsToFill(const Board& board)
{
    if (!board.dealt())
        return 0;
    const std::int32_t n = board.BoardSize;
    int open = 0;
    for (std::int32_t x = 1; x <= n; ++x)
        for (std::int32_t y = 1; y <= n; ++y)
            if (needsFilling(board, x, y))
                ++open;
    return open;
}

std::optional<Cell> giveHint(Board& board, RandomSource& random)
{
    const std::int32_t n = board.BoardSize;
    // With one cell left the player has to find it alone.
    if (cellsToFill(board) < 2)
        return std::nullopt;
    for (;;) {
        const std::int32_t x = uniformBelow(random, n) + 1;
        const std::int32_t y = uniformBelow(random, n) + 1;
        if (needsFilling(board, x, y)) {
            board.Entries[x][y] = board.Solution[x][y];
            return Cell{x, y};
        }
    }
}

bool BoardSolved(const Board& board)
{
    if (!board.dealt())
        return false;
    const std::int32_t n = board.BoardSize;
    for (std::int32_t x = 1; x <= n; ++x)
        for (std::int32_t y = 1; y <= n; ++y)
            if (board.Entries[x][y] != board.Solution[x][y] || board.Entries[x][y] <= 0)
                return false;
    return true;
}

}  // namespace quimbel
