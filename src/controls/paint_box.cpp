// A plain drawing surface for the board.
#include "controls/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace quimbel {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    // Every paint covers every pixel of the box; nothing behind it shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    if (!onPaint)
        return;
    QPainter painter(this);
    onPaint(painter);
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(event->button(), event->position().toPoint());
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt reports a quick second press as a double click; a player means another click.
    emit mouseDown(event->button(), event->position().toPoint());
}

}  // namespace quimbel
