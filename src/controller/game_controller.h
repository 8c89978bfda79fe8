// Between the game and the widgets: runs the player's operations, keeps the undo history and signals what changed.
#pragma once

#include <QObject>

#include <optional>

#include "game/game.h"
#include "game/undo_history.h"

namespace quimbel {

class GameController : public QObject {
    Q_OBJECT

public:
    // The built-in catalogue, and a random source seeded from the clock.
    explicit GameController(QObject* parent = nullptr);

    const Game& game() const { return game_; }
    const Board& board() const { return game_.board(); }
    // Replaces the clock seed, so that a test can replay a whole game.
    void seed(RandomSource::result_type seed) { game_.seed(seed); }

    std::size_t undoSteps() const { return history_.undoSteps(); }
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }

    // The player's operations. Each one ends with `changed`, also when it changed
    // nothing, as every operation ends with a drawing, and then `solved` on a solved board.
    void click(std::optional<Cell> cell);  // in the paint area: on a cell, raise it
    void cycle(Cell cell);                 // Space, or a tool's press action
    // A chosen digit, 0 to empty; refused (no change, no drawing) with `refused`.
    bool enterDigit(Cell cell, int digit);
    void hint();
    void newGame(int n);
    void changeSize(int n);
    void showCorrect(bool on);
    // Draws the board again as it is.
    void redraw();

    void undo();
    void redo();

signals:
    void changed(quimbel::Change change);
    void solved();
    void refused(quimbel::Cell cell, quimbel::Refusal why);

private:
    void run(Change change, const GameState& before);
    void dealt(Change change, const GameState& before);
    void walk(std::optional<GameState> (UndoHistory<GameState>::*step)(GameState));
    void finish(Change change);

    Game game_;
    UndoHistory<GameState> history_;
};

}  // namespace quimbel

Q_DECLARE_METATYPE(quimbel::Change)
Q_DECLARE_METATYPE(quimbel::Cell)
Q_DECLARE_METATYPE(quimbel::Refusal)
