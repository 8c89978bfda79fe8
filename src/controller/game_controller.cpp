// The controller: one step of history per change, and the news of it.
#include "controller/game_controller.h"

#include <QEvent>
#include <QKeyEvent>

#include <chrono>

#include "puzzles/deal.h"

namespace quimbel {

namespace {

// The undo keys as they climb from the focused control to the window, which
// no control took for itself.
class UndoKeys : public QObject {
public:
    UndoKeys(GameController& controller, QObject& window) : QObject(&controller), controller_(controller)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        const auto pressed = key->keyCombination().toCombined() & ~int(Qt::KeypadModifier);
        if (pressed == (Qt::CTRL | Qt::Key_Z).toCombined()) {
            controller_.undo();
            return true;
        }
        if (pressed == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined()
            || pressed == (Qt::CTRL | Qt::Key_Y).toCombined()) {
            controller_.redo();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    GameController& controller_;
};

}  // namespace

GameController::GameController(const Catalogue& catalogue, RandomSource::result_type seed, QObject* parent)
    : QObject(parent), game_(catalogue, CatalogueDealing, seed)
{
}

RandomSource::result_type GameController::clockSeed()
{
    return static_cast<RandomSource::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count());
}

void GameController::takeUndoKeysOf(QObject& window)
{
    new UndoKeys(*this, window);
}

void GameController::run(const Change& change)
{
    if (change.isStep())
        history_.record(change);
    finish(change);
}

void GameController::finish(const Change& change)
{
    emit changed(change);
    if (change.kind == Change::Kind::Board)
        emit sizeShown(board().BoardSize);
    if (change.kind == Change::Kind::Board || change.kind == Change::Kind::Highlight)
        emit switchShown(board().ShowCorrect);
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
    run(game_.cycle(cell));
}

bool GameController::enterDigit(Cell cell, int digit)
{
    Refusal why = Refusal::None;
    const Change change = game_.setDigit(cell, digit, why);
    if (why != Refusal::None) {
        emit refused(cell, why);
        return false;
    }
    run(change);
    return true;
}

void GameController::hint()
{
    run(game_.hint());
}

void GameController::dealt(const Change& change)
{
    // A size without puzzles deals nothing and draws nothing: typing on to 12 in the
    // selector does not congratulate a solved board again.
    if (change.kind != Change::Kind::Nothing)
        run(change);
}

void GameController::newGame(int n)
{
    dealt(game_.newGame(n));
}

void GameController::changeSize(int n)
{
    dealt(game_.changeSize(n));
}

void GameController::showCorrect(bool on)
{
    if (on != board().ShowCorrect)
        run(game_.showCorrect(on));
}

void GameController::redraw()
{
    finish({});
}

void GameController::undo()
{
    if (const std::optional<Change> step = history_.undo())
        finish(game_.undo(*step));
}

void GameController::redo()
{
    if (const std::optional<Change> step = history_.redo())
        finish(game_.redo(*step));
}

}  // namespace quimbel
