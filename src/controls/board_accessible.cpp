// The board's table for assistive tools: its cells, found by index, by row and column or by point.
#include "controls/board_accessible.h"

#include <QWidget>

#include "controls/paint_box.h"
#include "controls/board_cell_accessible.h"
#include "controls/board_keys.h"

namespace quimbel {

BoardAccessible::BoardAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::Table)
{
}

BoardAccessible::~BoardAccessible()
{
    dropCells();
}

QAccessibleInterface* BoardAccessible::create(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !BoardKeys::of(*widget))
        return nullptr;
    return new BoardAccessible(widget);
}

BoardKeys* BoardAccessible::keys() const
{
    return BoardKeys::of(*widget());
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return QStringLiteral("Spielfeld");
    return QAccessibleWidget::text(t);
}

int BoardAccessible::rowCount() const
{
    const BoardKeys* k = keys();
    return k ? k->board().BoardSize : 0;
}

int BoardAccessible::columnCount() const
{
    return rowCount();
}

int BoardAccessible::childCount() const
{
    return rowCount() * columnCount();
}

void BoardAccessible::dropCells() const
{
    for (QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

void BoardAccessible::dropCellsOfEarlierDeals() const
{
    const BoardKeys* k = keys();
    const int deal = k ? k->deals() : 0;
    if (deal != cellsOfDeal_) {
        dropCells();
        cellsOfDeal_ = deal;
    }
}

QAccessibleInterface* BoardAccessible::child(int index) const
{
    const int n = rowCount();
    if (index < 0 || index >= n * n)
        return nullptr;
    dropCellsOfEarlierDeals();
    if (const auto found = cells_.constFind(index); found != cells_.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* cell = new BoardCellAccessible(widget(), {index % n + 1, index / n + 1});
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Compared by address only: asking for an id would register a stranger's interface.
    dropCellsOfEarlierDeals();
    for (auto it = cells_.constBegin(); it != cells_.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    return -1;
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const
{
    const int n = rowCount();
    if (row < 0 || column < 0 || row >= n || column >= n)
        return nullptr;
    return child(row * n + column);
}

QString BoardAccessible::rowDescription(int row) const
{
    return QStringLiteral("Zeile %1").arg(row + 1);
}

QString BoardAccessible::columnDescription(int column) const
{
    return QStringLiteral("Spalte %1").arg(column + 1);
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    const BoardKeys* k = keys();
    if (!k)
        return nullptr;
    const auto cell = k->box().cellAt(widget()->mapFromGlobal(QPoint(x, y)));
    return cell ? cellAt(cell->y - 1, cell->x - 1) : nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const
{
    const BoardKeys* k = keys();
    if (!k || !k->showsCursor())
        return nullptr;
    return cellAt(k->cursor().y - 1, k->cursor().x - 1);
}

void BoardAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{
    dropCellsOfEarlierDeals();
}

}  // namespace quimbel
