// The player's operations on the game, each one of the play actions or a deal.
#include "game/game.h"

#include "game/enter_digit.h"
#include "game/play.h"

namespace quimbel {

Game::Game(const Catalogue& catalogue, Dealer dealer, RandomSource::result_type seed)
    : catalogue_(&catalogue), dealer_(dealer), random_(seed)
{
    state_.board.LastPuzzle = -1;
}

Change Game::cycle(Cell cell)
{
    const std::int32_t before = onBoard(board(), cell) ? board().entry(cell) : 0;
    cycleCell(state_.board, cell.x, cell.y);
    if (!onBoard(board(), cell) || board().entry(cell) == before)
        return {};
    return {Change::Kind::Cell, cell};
}

Refusal Game::refusalOf(Cell cell, std::int32_t digit) const
{
    return quimbel::refusalOf(board(), cell, digit);
}

Change Game::setDigit(Cell cell, std::int32_t digit)
{
    if (refusalOf(cell, digit) != Refusal::None || board().entry(cell) == digit)
        return {};
    enterDigit(state_.board, cell.x, cell.y, digit);
    return {Change::Kind::Cell, cell};
}

Change Game::hint()
{
    if (const std::optional<Cell> filled = giveHint(state_.board, random_))
        return {Change::Kind::Cell, *filled, false, true};
    return {};
}

Change Game::deal(Board from, std::int32_t n)
{
    std::optional<DealtBoard> dealt = dealer_(from, *catalogue_, n, random_);
    if (!dealt)
        return {};
    state_.board = dealt->board;
    state_.regions = std::make_shared<const BoardRegions>(dealt->regions);
    return {Change::Kind::Board};
}

Change Game::newGame(std::int32_t n)
{
    return deal(board(), n);
}

// Even a size without puzzles forgets the puzzle dealt last, though it deals
// nothing and so changes nothing a player sees.
Change Game::changeSize(std::int32_t n)
{
    state_.board.LastPuzzle = -1;
    return deal(board(), n);
}

Change Game::showCorrect(bool on)
{
    if (board().ShowCorrect == on)
        return {};
    state_.board.ShowCorrect = on;
    return {Change::Kind::Highlight};
}

bool Game::solved() const
{
    return BoardSolved(board());
}

}  // namespace quimbel
