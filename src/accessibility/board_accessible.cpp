// The board's table for assistive tools: its cells, found by index, by row and column or by point.
#include "accessibility/board_accessible.h"

#include <QWidget>

#include "accessibility/board_announcer.h"
#include "accessibility/board_cell_accessible.h"
#include "controller/game_controller.h"
#include "controls/board_keys.h"
#include "controls/paint_box.h"
#include "game/board_reading.h"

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
    if (!widget || !BoardAnnouncer::of(*widget))
        return nullptr;
    return new BoardAccessible(widget);
}

BoardAnnouncer* BoardAccessible::announcer() const
{
    return BoardAnnouncer::of(*widget());
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    // Its own name with its size: the size selector's label is "Spielfeld".
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return QString::fromStdString(boardName(rowCount()));
    return QAccessibleWidget::text(t);
}

int BoardAccessible::rowCount() const
{
    const BoardAnnouncer* a = announcer();
    return a ? a->controller().board().BoardSize : 0;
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
    const BoardAnnouncer* a = announcer();
    const int deal = a ? a->deals() : 0;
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
    auto* cell = new BoardCellAccessible(widget(), cellAtReadingIndex(index, n));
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
    return child(readingIndex(Cell{column + 1, row + 1}, n));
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
    const BoardAnnouncer* a = announcer();
    if (!a)
        return nullptr;
    const auto cell = a->keys().box().cellAt(widget()->mapFromGlobal(QPoint(x, y)));
    return cell ? cellAt(cell->y - 1, cell->x - 1) : nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const
{
    const BoardAnnouncer* a = announcer();
    if (!a || !a->keys().showsCursor())
        return nullptr;
    return cellAt(a->keys().cursor().y - 1, a->keys().cursor().x - 1);
}

void BoardAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{
    dropCellsOfEarlierDeals();
}

}  // namespace quimbel
