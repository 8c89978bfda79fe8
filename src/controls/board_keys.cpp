// The board's keys and cursor, and what assistive tools hear of the board's changes.
#include "controls/board_keys.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "controls/paint_box.h"
#include "game/enter_digit.h"

namespace quimbel {

std::optional<BoardKey> boardKeyFor(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    auto step = [](CursorStep s) { return BoardKey{BoardKey::Kind::Step, s, 0}; };
    switch (key) {
    case Qt::Key_Left: return step(CursorStep::Left);
    case Qt::Key_Right: return step(CursorStep::Right);
    case Qt::Key_Up: return step(CursorStep::Up);
    case Qt::Key_Down: return step(CursorStep::Down);
    case Qt::Key_Home: return step(CursorStep::RowStart);
    case Qt::Key_End: return step(CursorStep::RowEnd);
    case Qt::Key_Space: return BoardKey{BoardKey::Kind::Raise, {}, 0};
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

BoardKeys::BoardKeys(TPaintBox& box, const Board& state) : QObject(&box), box_(&box), board_(state)
{
    setObjectName(QStringLiteral("boardKeys"));
    // Tab and Shift+Tab reach the board; a click never gives it the focus,
    // so a mouse player's focus stays where it was.
    box.setFocusPolicy(Qt::TabFocus);
    box.installEventFilter(this);
}

BoardKeys* BoardKeys::of(const QWidget& box)
{
    return box.findChild<BoardKeys*>(QStringLiteral("boardKeys"), Qt::FindDirectChildrenOnly);
}

bool BoardKeys::showsCursor() const
{
    return box_ && box_->hasFocus() && board_.BoardSize >= 1;
}

void BoardKeys::markCursor()
{
    box_->setCursorMark(showsCursor() ? std::optional<Cell>(Cell{cursor_.x, cursor_.y}) : std::nullopt);
}

int BoardKeys::childIndex(BoardCursor cell) const
{
    return (cell.y - 1) * board_.BoardSize + (cell.x - 1);
}

void BoardKeys::announceFocus() const
{
    if (!QAccessible::isActive() || !showsCursor())
        return;
    QAccessibleEvent focus(box_.data(), QAccessible::Focus);
    focus.setChild(childIndex(cursor_));
    QAccessible::updateAccessibility(&focus);
}

void BoardKeys::moveCursor(BoardCursor cell, bool takeFocus)
{
    const std::int32_t n = board_.BoardSize;
    if (n < 1 || cell.x < 1 || cell.y < 1 || cell.x > n || cell.y > n)
        return;
    if (takeFocus && !box_->hasFocus())
        box_->setFocus(Qt::OtherFocusReason);
    if (cell == cursor_)
        return;
    cursor_ = cell;
    markCursor();
    announceFocus();
}

void BoardKeys::press(BoardCursor cell)
{
    emit cellPressed(cell.x, cell.y);
}

void BoardKeys::enter(BoardCursor cell, int digit)
{
    if (!canEnterDigit(board_, cell.x, cell.y, digit)) {
        QApplication::beep();
        return;
    }
    emit digitEntered(cell.x, cell.y, digit);
}

void BoardKeys::dealt()
{
    cursor_ = BoardCursor{};
    markCursor();
    ++deals_;
    regions_ = boardRegions(board_);
    announcedNames_.clear();
    if (!QAccessible::isActive())
        return;
    // The cells are a new table: tools drop the old cells and read it again.
    QAccessibleTableModelChangeEvent reset(box_.data(), QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    announceFocus();
}

void BoardKeys::drawn()
{
    if (!QAccessible::isActive())
        return;
    const std::int32_t n = board_.BoardSize;
    QStringList names;
    names.reserve(n * n);
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
            names.append(cellName({x, y}));
    // The first drawing after a deal only records: the table was read anew.
    if (announcedNames_.size() == names.size()) {
        for (int i = 0; i < names.size(); ++i) {
            if (names[i] == announcedNames_[i])
                continue;
            const BoardCursor cell{i % n + 1, i / n + 1};
            QAccessibleEvent name(box_.data(), QAccessible::NameChanged);
            name.setChild(i);
            QAccessible::updateAccessibility(&name);
            QAccessibleValueChangeEvent value(box_.data(), board_.Entries[cell.x][cell.y]);
            value.setChild(i);
            QAccessible::updateAccessibility(&value);
        }
    }
    announcedNames_ = names;
}

QString BoardKeys::cellName(BoardCursor cell) const
{
    return QString::fromStdString(quimbel::cellName(board_, regions_, cell.x, cell.y));
}

QString BoardKeys::cellContent(BoardCursor cell) const
{
    return QString::fromStdString(quimbel::cellContent(board_, cell.x, cell.y));
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_) {
        switch (event->type()) {
        case QEvent::FocusIn:
            markCursor();
            // Qt tells tools of the board's own focus after this event; the
            // cursor's cell comes after that, so that tools end on the cell.
            QMetaObject::invokeMethod(this, &BoardKeys::announceFocus, Qt::QueuedConnection);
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
    if (!action || board_.BoardSize < 1)
        return false;
    switch (action->kind) {
    case BoardKey::Kind::Step:
        moveCursor(stepCursor(cursor_, action->step, board_.BoardSize));
        break;
    case BoardKey::Kind::Digit:
        enter(cursor_, action->digit);
        break;
    case BoardKey::Kind::Raise:
        press(cursor_);
        break;
    }
    return true;
}

}  // namespace quimbel
