// The board's news for assistive tools.
#include "accessibility/board_announcer.h"

#include <QAccessible>
#include <QEvent>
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
    connect(&keys, &BoardKeys::cursorMoved, this, &BoardAnnouncer::announceCursor);
    connect(&keys, &BoardKeys::stepped, this, &BoardAnnouncer::speakEdge);
    connect(&keys, &BoardKeys::readingAsked, this, &BoardAnnouncer::speakReading);
    connect(&keys, &BoardKeys::hintRefused, this, &BoardAnnouncer::speakHintRefusal);
    // Qt tells tools of the board's own focus after the focus event; the
    // cursor's cell comes after that, so that tools end on the cell.
    connect(&keys, &BoardKeys::focusEntered, this, &BoardAnnouncer::announceCursor,
            Qt::QueuedConnection);
    // Leaving the board makes the cursor's cell brief again.
    keys.box().installEventFilter(this);
}

bool BoardAnnouncer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box() && event->type() == QEvent::FocusOut)
        announceChangedNames({});
    return QObject::eventFilter(watched, event);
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

std::optional<Cell> BoardAnnouncer::shownCursor() const
{
    return keys_.showsCursor() ? std::optional<Cell>(keys_.cursor()) : std::nullopt;
}

QString BoardAnnouncer::cellName(Cell cell) const
{
    const Game& game = controller_.game();
    return QString::fromStdString(tableCellName(game.board(), game.regions(), cell, shownCursor()));
}

QString BoardAnnouncer::cellContent(Cell cell) const
{
    return QString::fromStdString(quimbel::cellContent(controller_.board(), cell.x, cell.y));
}

// The old and the new cursor's cells changed their names before the focus moves.
void BoardAnnouncer::announceCursor()
{
    announceChangedNames({});
    announceFocus();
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
        announcedValues_.clear();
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
    // Screen readers pass over a focused table cell's new name, and a new
    // table says nothing of itself: every change is told as news, whichever
    // control has the focus. The first board is where the game starts.
    if (change.kind == Change::Kind::Board && deals_ == 1)
        return;
    news_->tell(QString::fromStdString(changeReading(controller_.board(), change, shownCursor())));
}

void BoardAnnouncer::speakHintRefusal()
{
    news_->tell(QString::fromStdString(hintRefusalReading(controller_.board())));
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
    case BoardReading::Row: text = rowReading(board, game.regions(), at.y); break;
    case BoardReading::Column: text = columnReading(board, game.regions(), at.x); break;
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
    const Board& board = controller_.board();
    const std::int32_t n = board.BoardSize;
    QStringList names;
    QList<int> values;
    names.reserve(n * n);
    values.reserve(n * n);
    for (int i = 0; i < n * n; ++i) {
        names.append(cellName(cellAtReadingIndex(i, n)));
        values.append(board.entry(cellAtReadingIndex(i, n)));
    }
    const bool known = announcedNames_.size() == names.size();
    for (int i = 0; i < names.size(); ++i) {
        const bool played = change.kind == Change::Kind::Cell && i == readingIndex(change.cell, n);
        if (known ? names[i] != announcedNames_[i] : played) {
            QAccessibleEvent name(box(), QAccessible::NameChanged);
            name.setChild(i);
            QAccessible::updateAccessibility(&name);
        }
        // The cursor's coming and going renames a cell without changing its digit.
        if (known ? values[i] != announcedValues_[i] : played) {
            QAccessibleValueChangeEvent value(box(), values[i]);
            value.setChild(i);
            QAccessible::updateAccessibility(&value);
        }
    }
    announcedNames_ = names;
    announcedValues_ = values;
}

}  // namespace quimbel
