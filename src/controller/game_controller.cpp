// The controller: one step of history per change, and the news of it.
#include "controller/game_controller.h"

#include <chrono>

#include "puzzles/catalogue.h"
#include "puzzles/deal.h"

namespace quimbel {

namespace {

RandomSource::result_type clockSeed()
{
    return static_cast<RandomSource::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

GameController::GameController(QObject* parent)
    : QObject(parent), game_(builtInCatalogue(), dealBoard, clockSeed())
{
}

void GameController::run(Change change, const GameState& before)
{
    // The first deal is where the game starts, not a step anybody undoes; a
    // deal of the one puzzle of its size may give the very same board again.
    if (change.kind != Change::Kind::Nothing && before.board.BoardSize > 0
        && !(before.board == game_.board()))
        history_.record(before);
    finish(change);
}

void GameController::finish(Change change)
{
    emit changed(change);
    if (game_.solved())
        emit solved();
}

void GameController::click(std::optional<Cell> cell)
{
    if (cell)
        cycle(*cell);
    else
        redraw();
}

void GameController::cycle(Cell cell)
{
    const GameState before = game_.state();
    run(game_.cycle(cell), before);
}

bool GameController::enterDigit(Cell cell, int digit)
{
    const Refusal why = game_.refusalOf(cell, digit);
    if (why != Refusal::None) {
        emit refused(cell, why);
        return false;
    }
    const GameState before = game_.state();
    run(game_.setDigit(cell, digit), before);
    return true;
}

void GameController::hint()
{
    const GameState before = game_.state();
    run(game_.hint(), before);
}

void GameController::dealt(Change change, const GameState& before)
{
    // A size without puzzles deals nothing and draws nothing.
    if (change.kind != Change::Kind::Nothing)
        run(change, before);
}

void GameController::newGame(int n)
{
    const GameState before = game_.state();
    dealt(game_.newGame(n), before);
}

void GameController::changeSize(int n)
{
    const GameState before = game_.state();
    dealt(game_.changeSize(n), before);
}

void GameController::showCorrect(bool on)
{
    const GameState before = game_.state();
    run(game_.showCorrect(on), before);
}

void GameController::redraw()
{
    finish({});
}

void GameController::walk(std::optional<GameState> (UndoHistory<GameState>::*step)(GameState))
{
    const GameState current = game_.state();
    const std::optional<GameState> next = (history_.*step)(current);
    if (!next)
        return;
    game_.restore(*next);
    Change change = changeBetween(current.board, next->board);
    change.restored = true;
    change.undone = step == &UndoHistory<GameState>::undo;
    finish(change);
}

void GameController::undo()
{
    walk(&UndoHistory<GameState>::undo);
}

void GameController::redo()
{
    walk(&UndoHistory<GameState>::redo);
}

}  // namespace quimbel
