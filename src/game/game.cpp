// The player's operations on the game, each one of the play actions or a deal, and taking them back.
#include "game/game.h"

#include "game/play.h"

namespace quimbel {

Game::Game(const Catalogue& catalogue, Dealing dealing, RandomSource::result_type seed)
    : catalogue_(&catalogue), dealing_(dealing), random_(seed)
{
    board_.LastPuzzle = -1;
}

Change Game::cellChange(Cell cell, std::int32_t before, std::int32_t after, bool byHint) const
{
    Change change{Change::Kind::Cell, cell, false, byHint};
    change.entryBefore = static_cast<std::int8_t>(before);
    change.entryAfter = static_cast<std::int8_t>(after);
    change.lastPuzzle = board_.LastPuzzle;
    return change;
}

Change Game::cycle(Cell cell)
{
    if (!onBoard(board_, cell))
        return {};
    const std::int32_t before = board_.entry(cell);
    cycleCell(board_, cell.x, cell.y);
    if (board_.entry(cell) == before)
        return {};
    return cellChange(cell, before, board_.entry(cell));
}

Change Game::setDigit(Cell cell, std::int32_t digit, Refusal& why)
{
    const std::int32_t before = onBoard(board_, cell) ? board_.entry(cell) : 0;
    why = enterDigit(board_, cell, digit);
    if (why != Refusal::None || before == digit)
        return {};
    return cellChange(cell, before, digit);
}

Change Game::hint()
{
    const Grid before = board_.Entries;  // a hint may replace a wrong digit
    if (const std::optional<Cell> filled = giveHint(board_, random_))
        return cellChange(*filled, before[filled->x][filled->y], board_.entry(*filled), true);
    return {};
}

void Game::take(const DealtBoard& dealt)
{
    board_ = dealt.board;
    regions_ = dealt.regions;
    key_ = dealt.key;
}

// The first deal is where the game starts, not a step anybody undoes; a deal of
// the one puzzle of its size may give the very same board again, which is none
// either, though LastPuzzle may come back from being forgotten.
Change Game::deal(std::int32_t n, const BoardRecord& before)
{
    const bool hadBoard = board_.dealt();
    const std::optional<DealtBoard> dealt = dealing_.deal(board_, *catalogue_, n, random_);
    if (!dealt)
        return {};
    take(*dealt);
    Change change{Change::Kind::Board};
    BoardRecord after = recordOf(board_, key_);
    if (hadBoard && !(after.puzzle == before.puzzle && after.entries == before.entries))
        change.boards = std::make_shared<const BoardSwap>(BoardSwap{before, std::move(after)});
    return change;
}

Change Game::newGame(std::int32_t n)
{
    return deal(n, recordOf(board_, key_));
}

// Even a size without puzzles forgets the puzzle dealt last, though it deals
// nothing and so changes nothing a player sees.
Change Game::changeSize(std::int32_t n)
{
    const BoardRecord before = recordOf(board_, key_);
    board_.LastPuzzle = -1;
    return deal(n, before);
}

Change Game::showCorrect(bool on)
{
    if (board_.ShowCorrect == on)
        return {};
    board_.ShowCorrect = on;
    Change change{Change::Kind::Highlight};
    change.switchedOn = on;
    change.lastPuzzle = board_.LastPuzzle;
    return change;
}

Change Game::putBack(const Change& change, bool forward)
{
    Change restored = change;
    restored.restored = true;
    restored.byHint = false;
    restored.undone = !forward;
    switch (change.kind) {
    case Change::Kind::Nothing:
        break;
    case Change::Kind::Cell:
        board_.Entries[change.cell.x][change.cell.y] = forward ? change.entryAfter : change.entryBefore;
        board_.LastPuzzle = change.lastPuzzle;
        break;
    case Change::Kind::Highlight:
        board_.ShowCorrect = forward == change.switchedOn;
        board_.LastPuzzle = change.lastPuzzle;
        break;
    case Change::Kind::Board: {
        if (!change.boards)
            return {};
        const BoardRecord& record = forward ? change.boards->after : change.boards->before;
        const std::optional<DealtBoard> dealt = dealing_.again(board_, *catalogue_, record.puzzle);
        if (!dealt)
            return {};
        take(*dealt);
        putRecord(board_, record);
        break;
    }
    }
    return restored;
}

Change Game::undo(const Change& change)
{
    return putBack(change, false);
}

Change Game::redo(const Change& change)
{
    return putBack(change, true);
}

bool Game::solved() const
{
    return BoardSolved(board_);
}

}  // namespace quimbel
