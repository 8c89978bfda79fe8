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
    // Deals from catalogue, which must outlive the controller, with a random source seeded with seed.
    GameController(const Catalogue& catalogue, RandomSource::result_type seed, QObject* parent = nullptr);

    // A seed from the clock, for a game that differs on every start.
    static RandomSource::result_type clockSeed();

    const Game& game() const { return game_; }
    const Board& board() const { return game_.board(); }
    // Replaces the seed, so that a test can replay a whole game.
    void seed(RandomSource::result_type seed) { game_.seed(seed); }

    std::size_t undoSteps() const { return history_.undoSteps(); }
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }

    // Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, from every control of window that does not
    // keep these keys for its own typing (the text controls do). Not shortcuts, which would take
    // the keys out of the text controls' context menus: the keys as they climb up to window.
    void takeUndoKeysOf(QObject& window);

    // The player's operations. Each one ends with `changed`, also when it changed nothing,
    // as every operation ends with a drawing, and then `solved` on a solved board; but a
    // refused digit ends with `refused` instead, and these do nothing at all: a deal of a
    // size without puzzles, the switch set to where it stands (the check box following an
    // undo), an undo or a redo with no step left.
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
    // After a change of the puzzle (a deal, or an undo or redo of one): the board's size.
    void sizeShown(int n);
    // After a change of the switch, or of the puzzle: where the switch stands.
    void switchShown(bool on);
    void solved();
    void refused(quimbel::Cell cell, quimbel::Refusal why);

private:
    void run(const Change& change);
    void dealt(const Change& change);
    void finish(const Change& change);

    Game game_;
    UndoHistory<Change> history_;
};

}  // namespace quimbel

Q_DECLARE_METATYPE(quimbel::Change)
Q_DECLARE_METATYPE(quimbel::Cell)
Q_DECLARE_METATYPE(quimbel::Refusal)
