// The board's news for assistive tools.
#include "accessibility/board_announcer.h"

#include <QAccessible>
#include <QWidget>

#include "accessibility/spoken_news.h"
#include "controller/game_controller.h"
#include "controls/board_keys.h"
#include "controls/paint_box.h"
#include "game/board_reading.h"
#include "game/cell_names.h"

namespace quimbel {

BoardAnnouncer::BoardAnnouncer(BoardKeys& keys, GameController& controller)
    : QObject(&keys.box()), keys_(keys), controller_(controller), news_(new SpokenNews(keys.box()))
{
    setObjectName(QStringLiteral("boardAnnouncer"));
    connect(&controller, &GameController::changed, this, &BoardAnnouncer::boardChanged);
    connect(&controller, &GameController::refused, this, &BoardAnnouncer::speakRefusal);
    connect(&keys, &BoardKeys::cursorMoved, this, &BoardAnnouncer::announceFocus);
    connect(&keys, &BoardKeys::stepped, this, &BoardAnnouncer::speakEdge);
    connect(&keys, &BoardKeys::readingAsked, this, &BoardAnnouncer::speakReading);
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
            // Its name holds the size.
            QAccessibleEvent renamed(box(), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
            announceFocus();
        }
    }
    announceChangedNames(change);
    speakChangedCell(change);
}

// Screen readers pass over a focused table cell's new name, so its new content is
// told as news: alone for the cell the player is on, with its place for any
// other (a hint, an undo, a tool's press), whichever control has the focus.
void BoardAnnouncer::speakChangedCell(const Change& change)
{
    if (change.kind != Change::Kind::Cell)
        return;
    const Board& board = controller_.board();
    const Cell cell = change.cell;
    const bool onCursor = keys_.showsCursor() && keys_.cursor() == cell;
    news_->tell(QString::fromStdString(onCursor && !change.byHint
                                           ? quimbel::cellContent(board, cell.x, cell.y)
                                           : hintReading(board, cell.x, cell.y)));
}

void BoardAnnouncer::speakRefusal(Cell, Refusal why)
{
    news_->tell(QString::fromStdString(refusalReading(why, controller_.board().BoardSize)));
}

void BoardAnnouncer::speakEdge(Cell from, CursorStep step)
{
    news_->tell(QString::fromStdString(edgeReading(from, step, controller_.board().BoardSize)));
}

void BoardAnnouncer::speakReading(BoardReading reading)
{
    const Game& game = controller_.game();
    const Board& board = game.board();
    const Cell at = keys_.cursor();
    std::string text;
    switch (reading) {
    case BoardReading::Region: text = regionReading(board, game.regions(), at.x, at.y); break;
    case BoardReading::Walls: text = wallsReading(board, at.x, at.y); break;
    case BoardReading::Row: text = rowReading(board, at.y); break;
    case BoardReading::Column: text = columnReading(board, at.x); break;
    case BoardReading::Progress: text = progressReading(board); break;
    }
    news_->tell(QString::fromStdString(text));
}

// Every cell whose name changed since tools last heard it. After a new table,
// which tools read anew, or the first change a tool hears, only the changed
// cell is known to be new: tools that keep names must not keep its old one.
void BoardAnnouncer::announceChangedNames(const Change& change)
{
    if (!QAccessible::isActive())
        return;
    const std::int32_t n = controller_.board().BoardSize;
    QStringList names;
    names.reserve(n * n);
    for (int i = 0; i < n * n; ++i)
        names.append(cellName(cellAtReadingIndex(i, n)));
    const bool known = announcedNames_.size() == names.size();
    for (int i = 0; i < names.size(); ++i) {
        const bool changed = known ? names[i] != announcedNames_[i]
                                   : change.kind == Change::Kind::Cell && i == readingIndex(change.cell, n);
        if (!changed)
            continue;
        QAccessibleEvent name(box(), QAccessible::NameChanged);
        name.setChild(i);
        QAccessible::updateAccessibility(&name);
        QAccessibleValueChangeEvent value(box(), controller_.board().entry(cellAtReadingIndex(i, n)));
        value.setChild(i);
        QAccessible::updateAccessibility(&value);
    }
    announcedNames_ = names;
}

}  // namespace quimbel
