// A board cell for assistive tools, read from the board and changed through its keys.
#include "accessibility/board_cell_accessible.h"

#include <QWidget>
#include <QWindow>

#include "accessibility/board_announcer.h"
#include "board_view/geometry.h"
#include "controller/game_controller.h"
#include "controls/board_keys.h"
#include "controls/paint_box.h"

namespace quimbel {

BoardCellAccessible::BoardCellAccessible(QWidget* board, Cell cell)
    : board_(board), cell_(cell)
{
}

BoardAnnouncer* BoardCellAccessible::announcer() const
{
    return board_ ? BoardAnnouncer::of(*board_) : nullptr;
}

// Only while valid.
const Board& BoardCellAccessible::board() const
{
    return announcer()->controller().board();
}

bool BoardCellAccessible::isValid() const
{
    const BoardAnnouncer* a = announcer();
    return a && onBoard(a->controller().board(), cell_);
}

bool BoardCellAccessible::isGiven() const
{
    return quimbel::isGiven(board(), cell_);
}

QWindow* BoardCellAccessible::window() const
{
    return board_ ? board_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* BoardCellAccessible::parent() const
{
    return board_ ? QAccessible::queryAccessibleInterface(board_.data()) : nullptr;
}

void* BoardCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
    case QAccessible::TableCellInterface: return static_cast<QAccessibleTableCellInterface*>(this);
    case QAccessible::ActionInterface: return static_cast<QAccessibleActionInterface*>(this);
    // A given has no value to set: tools offer no steps on it.
    case QAccessible::ValueInterface:
        return isValid() && !isGiven() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    default: return nullptr;
    }
}

QString BoardCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name: return announcer()->cellName(cell_);
    case QAccessible::Value: return announcer()->cellContent(cell_);
    default: return {};
    }
}

QRect BoardCellAccessible::rect() const
{
    if (!isValid())
        return {};
    // Where the last drawing put the cell.
    const QRect square = cellRect(announcer()->keys().box().layout(), cell_.x, cell_.y);
    return {board_->mapToGlobal(square.topLeft()), square.size()};
}

QAccessible::State BoardCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    const BoardKeys& keys = announcer()->keys();
    state.focused = keys.showsCursor() && keys.cursor() == cell_;
    state.readOnly = isGiven();
    state.invisible = !board_->isVisible();
    return state;
}

QStringList BoardCellAccessible::actionNames() const
{
    if (!isValid())
        return {};
    if (isGiven())
        return {setFocusAction()};
    return {pressAction(), setFocusAction()};
}

void BoardCellAccessible::doAction(const QString& actionName)
{
    if (!isValid())
        return;
    BoardKeys& keys = announcer()->keys();
    if (actionName == pressAction() && !isGiven())
        keys.press(cell_);
    else if (actionName == setFocusAction())
        keys.moveCursor(cell_, true);
}

QVariant BoardCellAccessible::currentValue() const
{
    if (!isValid())
        return {};
    return board().entry(cell_);
}

void BoardCellAccessible::setCurrentValue(const QVariant& value)
{
    bool isNumber = false;
    const int digit = value.toInt(&isNumber);
    if (isValid() && isNumber)
        announcer()->keys().enter(cell_, digit);
}

QVariant BoardCellAccessible::maximumValue() const
{
    if (!isValid())
        return {};
    return MaxDigit(board().BoardSize);
}

}  // namespace quimbel
