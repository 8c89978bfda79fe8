// A board cell for assistive tools, read from the board and changed through its keys.
#include "controls/board_cell_accessible.h"

#include <QWidget>
#include <QWindow>

#include "controls/paint_box.h"
#include "controls/board_keys.h"
#include "game/board.h"

namespace quimbel {

BoardCellAccessible::BoardCellAccessible(QWidget* board, BoardCursor cell)
    : board_(board), cell_(cell)
{
}

BoardKeys* BoardCellAccessible::keys() const
{
    return board_ ? BoardKeys::of(*board_) : nullptr;
}

bool BoardCellAccessible::isValid() const
{
    const BoardKeys* k = keys();
    const int n = k ? k->board().BoardSize : 0;
    return cell_.x >= 1 && cell_.y >= 1 && cell_.x <= n && cell_.y <= n;
}

bool BoardCellAccessible::isGiven() const
{
    const Board& board = keys()->board();
    return board.Givens[cell_.x][cell_.y] != 0;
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
    case QAccessible::Name: return keys()->cellName(cell_);
    case QAccessible::Value: return keys()->cellContent(cell_);
    default: return {};
    }
}

QRect BoardCellAccessible::rect() const
{
    if (!isValid())
        return {};
    // Where the last drawing put the cell.
    const Layout& layout = keys()->box().layout();
    const QPoint topLeft(layout.OriginX + (cell_.x - 1) * layout.CellSize,
                         layout.OriginY + (cell_.y - 1) * layout.CellSize);
    return {board_->mapToGlobal(topLeft), QSize(layout.CellSize, layout.CellSize)};
}

QAccessible::State BoardCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    const BoardKeys* k = keys();
    state.focused = k->showsCursor() && k->cursor() == cell_;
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
    BoardKeys* k = keys();
    if (actionName == pressAction() && !isGiven())
        k->press(cell_);
    else if (actionName == setFocusAction())
        k->moveCursor(cell_, true);
}

QVariant BoardCellAccessible::currentValue() const
{
    if (!isValid())
        return {};
    return keys()->board().Entries[cell_.x][cell_.y];
}

void BoardCellAccessible::setCurrentValue(const QVariant& value)
{
    bool isNumber = false;
    const int digit = value.toInt(&isNumber);
    if (isValid() && isNumber)
        keys()->enter(cell_, digit);
}

QVariant BoardCellAccessible::maximumValue() const
{
    if (!isValid())
        return {};
    return MaxDigit(keys()->board().BoardSize);
}

}  // namespace quimbel
