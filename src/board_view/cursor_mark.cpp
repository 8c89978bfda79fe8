// The cursor ring, drawn inside its cell.
#include "board_view/cursor_mark.h"

#include <QPainter>

namespace quimbel {

QRect cursorMarkRect(const Layout& layout, Cell cell)
{
    const int c = layout.CellSize;
    // The outline spans c + 1 pixels, both edge lines included: a 40-pixel cell gives a ring 35
    // wide.
    const int side = c + 1 - 2 * CursorInset;
    // Under 7 pixels the bars would leave no hole, so a cell needs at least 12 pixels.
    if (side < 2 * CursorWidth + 1 || cell.x < 1 || cell.y < 1)
        return {};
    return {layout.OriginX + (cell.x - 1) * c + CursorInset,
            layout.OriginY + (cell.y - 1) * c + CursorInset, side, side};
}

void drawCursorMark(QPainter& painter, const Layout& layout, Cell cell)
{
    const QRect ring = cursorMarkRect(layout, cell);
    if (ring.isEmpty())
        return;
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int w = CursorWidth;
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), w), CursorRed);
    // QRect's bottom() is the last row inside, hence the + 1.
    painter.fillRect(QRect(ring.left(), ring.bottom() - w + 1, ring.width(), w), CursorRed);
    // The side bars fit between the top and bottom ones, so no pixel is filled twice.
    painter.fillRect(QRect(ring.left(), ring.top() + w, w, ring.height() - 2 * w), CursorRed);
    painter.fillRect(QRect(ring.right() - w + 1, ring.top() + w, w, ring.height() - 2 * w), CursorRed);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

}  // namespace quimbel
