// The board's paint area: lays the board out, draws it and keeps a record of what is on screen.
#include "controls/paint_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "board_view/cursor_mark.h"
#include "board_view/picture_change.h"
#include "board_view/renderer.h"

namespace quimbel {

TPaintBox::TPaintBox(const Board& board, QWidget* parent) : QWidget(parent), board_(board)
{
    // Every paint covers every pixel of the box; nothing behind it shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::layOut()
{
    laidOutBoardSize_ = board_.BoardSize;
    // Without a board there is nothing to lay out, and no cell to hit.
    if (!board_.dealt()) {
        layout_ = {};
        return;
    }
    layout_ = computeLayout(width(), height(), board_.BoardSize);
}

void TPaintBox::showBoard()
{
    layOut();
    // Only the part whose picture changed since the last showing is drawn and
    // let through to the screen: a click copies one cell to the display
    // instead of the whole paint box.
    const QRegion changed =
        shownArea_ == size() ? changedArea(shown_, shownLayout_, board_, layout_, width(), height())
                             : QRegion(rect());
    showing_ = true;
    repaint(changed.isEmpty() ? QRegion(rect()) : regionToShow(changed, devicePixelRatioF()));
    showing_ = false;
    shown_ = board_;
    shownLayout_ = layout_;
    shownArea_ = size();
}

std::optional<Cell> TPaintBox::cellAt(QPoint position) const
{
    return quimbel::cellAt(layout_, laidOutBoardSize_, position.x(), position.y());
}

void TPaintBox::setCursorMark(std::optional<Cell> cell)
{
    if (cell == cursorMark_)
        return;
    if (cursorMark_)
        update(cursorMarkRect(layout_, *cursorMark_));
    cursorMark_ = cell;
    if (cursorMark_)
        update(cursorMarkRect(layout_, *cursorMark_));
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    // A paint the platform asks for is a drawing of its own and lays the board out afresh.
    if (!showing_)
        layOut();
    // The painter draws into the window's backing store, itself an off-screen
    // buffer that reaches the screen in one copy once the whole board is in
    // it, at the screen's device pixel ratio; a picture of our own would only
    // add a second buffer and a second copy. Under a clip of several
    // rectangles Qt blends every operation row by row, on worker threads once
    // it is tall; so the board is drawn into one rectangle of the change at a
    // time, where it fills and copies straight and skips what lies outside.
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        drawBoard(painter, board_, layout_, width(), height(), part);
    }
    painter.setClipping(false);
    if (cursorMark_)
        drawCursorMark(painter, layout_, *cursorMark_);
    emit painted();
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed(cellAt(event->position().toPoint()));
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt reports a quick second press as a double click; a player means another click.
    emit pressed(cellAt(event->position().toPoint()));
}

}  // namespace quimbel
