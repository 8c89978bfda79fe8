// The board's news for assistive tools.
#include "accessibility/board_announcer.h"

#include <QAccessible>
#include <QWidget>

#include "controller/game_controller.h"
#include "controls/board_keys.h"
#include "controls/paint_box.h"
#include "game/cell_names.h"

namespace quimbel {

BoardAnnouncer::BoardAnnouncer(BoardKeys& keys, GameController& controller)
    : QObject(&keys.box()), keys_(keys), controller_(controller)
{
    setObjectName(QStringLiteral("boardAnnouncer"));
    connect(&controller, &GameController::changed, this, &BoardAnnouncer::boardChanged);
    connect(&keys, &BoardKeys::cursorMoved, this, &BoardAnnouncer::announceFocus);
    // Qt tells tools of the board's own focus after the focus event; the
    // cursor's cell comes after that, so that tools end on the cell.
    connect(&keys, &BoardKeys::focusEntered, this, &BoardAnnouncer::announceFocus,
            Qt::QueuedConnection);
}

BoardAnnouncer* BoardAnnouncer::of(const QWidget& box)
{
    return box.findChild<BoardAnnouncer*>(QStringLiteral("boardAnnouncer"),
                                          Qt::FindDirectChildrenOnly);
}

QWidget* BoardAnnouncer::box() const
{
    return &keys_.box();
}

QString BoardAnnouncer::cellName(Cell cell) const
{
    const Game& game = controller_.game();
    return QString::fromStdString(quimbel::cellName(game.board(), game.regions(), cell.x, cell.y));
}

QString BoardAnnouncer::cellContent(Cell cell) const
{
    return QString::fromStdString(quimbel::cellContent(controller_.board(), cell.x, cell.y));
}

void BoardAnnouncer::announceFocus() const
{
    if (!QAccessible::isActive() || !keys_.showsCursor())
        return;
    QAccessibleEvent focus(box(), QAccessible::Focus);
    focus.setChild(readingIndex(keys_.cursor(), controller_.board().BoardSize));
    QAccessible::updateAccessibility(&focus);
}

void BoardAnnouncer::boardChanged(const Change& change)
{
    if (change.kind == Change::Kind::Board) {
        ++deals_;
        announcedNames_.clear();
        if (QAccessible::isActive()) {
            // The cells are a new table: tools drop the old cells and read it again.
            QAccessibleTableModelChangeEvent reset(box(), QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&reset);
            announceFocus();
        }
    }
    announceChangedNames();
}

// Every cell whose name changed since tools last heard it; the first time
// after a new table only records, as the table is read anew.
void BoardAnnouncer::announceChangedNames()
{
    if (!QAccessible::isActive())
        return;
    const std::int32_t n = controller_.board().BoardSize;
    QStringList names;
    names.reserve(n * n);
    for (int i = 0; i < n * n; ++i)
        names.append(cellName(cellAtReadingIndex(i, n)));
    if (announcedNames_.size() == names.size()) {
        for (int i = 0; i < names.size(); ++i) {
            if (names[i] == announcedNames_[i])
                continue;
            QAccessibleEvent name(box(), QAccessible::NameChanged);
            name.setChild(i);
            QAccessible::updateAccessibility(&name);
            QAccessibleValueChangeEvent value(box(), controller_.board().entry(cellAtReadingIndex(i, n)));
            value.setChild(i);
            QAccessible::updateAccessibility(&value);
        }
    }
    announcedNames_ = names;
}

}  // namespace quimbel
