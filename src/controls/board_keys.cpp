// The board's keys and cursor.
#include "controls/board_keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "controller/game_controller.h"
#include "controls/paint_box.h"

namespace quimbel {

std::optional<BoardKey> boardKeyFor(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    auto step = [](CursorStep s) { return BoardKey{BoardKey::Kind::Step, s, 0}; };
    auto read = [](BoardReading r) { return BoardKey{BoardKey::Kind::Read, {}, 0, r}; };
    switch (key) {
    case Qt::Key_Left: return step(CursorStep::Left);
    case Qt::Key_Right: return step(CursorStep::Right);
    case Qt::Key_Up: return step(CursorStep::Up);
    case Qt::Key_Down: return step(CursorStep::Down);
    case Qt::Key_Home: return step(CursorStep::RowStart);
    case Qt::Key_End: return step(CursorStep::RowEnd);
    case Qt::Key_Space: return BoardKey{BoardKey::Kind::Raise, {}, 0};
    case Qt::Key_G: return read(BoardReading::Region);
    case Qt::Key_W: return read(BoardReading::Walls);
    case Qt::Key_Z: return read(BoardReading::Row);
    case Qt::Key_S: return read(BoardReading::Column);
    case Qt::Key_L: return read(BoardReading::Progress);
    case Qt::Key_H: return BoardKey{BoardKey::Kind::Hint, {}, 0};
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return BoardKey{BoardKey::Kind::Digit, {}, 0};
    default: break;
    }
    // Qt names the key by the character it types, so keypad digits and the
    // digits a layout reaches with Shift come as Key_0..Key_9 too.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return BoardKey{BoardKey::Kind::Digit, {}, key - Qt::Key_0};
    return std::nullopt;
}

BoardKeys::BoardKeys(TPaintBox& box, GameController& controller)
    : QObject(&box), box_(&box), controller_(controller)
{
    setObjectName(QStringLiteral("boardKeys"));
    // Tab and Shift+Tab reach the board; a click never gives it the focus,
    // so a mouse player's focus stays where it was.
    box.setFocusPolicy(Qt::TabFocus);
    box.installEventFilter(this);
    // Every new puzzle starts the cursor at the top left cell.
    connect(&controller, &GameController::changed, this, [this](const Change& change) {
        if (change.kind != Change::Kind::Board)
            return;
        cursor_ = Cell{};
        markCursor();
    });
}

BoardKeys* BoardKeys::of(const QWidget& box)
{
    return box.findChild<BoardKeys*>(QStringLiteral("boardKeys"), Qt::FindDirectChildrenOnly);
}

const Board& BoardKeys::board() const
{
    return controller_.board();
}

bool BoardKeys::showsCursor() const
{
    return box_ && box_->hasFocus() && board().dealt();
}

void BoardKeys::markCursor()
{
    box_->setCursorMark(showsCursor() ? std::optional<Cell>(cursor_) : std::nullopt);
}

void BoardKeys::moveCursor(Cell cell, bool takeFocus)
{
    if (!onBoard(board(), cell))
        return;
    if (takeFocus && !box_->hasFocus())
        box_->setFocus(Qt::OtherFocusReason);
    if (cell == cursor_)
        return;
    cursor_ = cell;
    markCursor();
    emit cursorMoved();
}

void BoardKeys::press(Cell cell)
{
    controller_.cycle(cell);
}

void BoardKeys::enter(Cell cell, int digit)
{
    if (!controller_.enterDigit(cell, digit))
        QApplication::beep();
}

void BoardKeys::hint()
{
    std::optional<Cell> filled;
    const QMetaObject::Connection listening = connect(
        &controller_, &GameController::changed, this, [&filled](const Change& change) {
            if (change.byHint)
                filled = change.cell;
        });
    controller_.hint();
    disconnect(listening);
    if (filled)
        moveCursor(*filled);
    else
        emit hintRefused();
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_) {
        switch (event->type()) {
        case QEvent::FocusIn:
            markCursor();
            emit focusEntered();
            break;
        case QEvent::FocusOut:
            markCursor();
            break;
        case QEvent::KeyPress:
            if (keyPressed(*static_cast<QKeyEvent*>(event)))
                return true;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool BoardKeys::keyPressed(const QKeyEvent& key)
{
    const std::optional<BoardKey> action = boardKeyFor(key.key(), key.modifiers());
    if (!action || !board().dealt())
        return false;
    switch (action->kind) {
    case BoardKey::Kind::Step: {
        const Cell from = cursor_;
        moveCursor(stepCursor(cursor_, action->step, board().BoardSize));
        emit stepped(from, action->step);
        break;
    }
    case BoardKey::Kind::Digit:
        enter(cursor_, action->digit);
        break;
    case BoardKey::Kind::Raise:
        press(cursor_);
        break;
    case BoardKey::Kind::Read:
        emit readingAsked(action->reading);
        break;
    case BoardKey::Kind::Hint:
        hint();
        break;
    }
    return true;
}

}  // namespace quimbel
