// Paints the white area, cells, digits, walls and frame of the board in one pass.
#include "board_view/renderer.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "board_view/digit_stamps.h"
#include "board_view/geometry.h"
#include "board_view/palette.h"
#include "board_view/verdana.h"

namespace quimbel {

namespace {

using palette::Black;
using palette::Blue;
using palette::Grey;
using palette::Navy;
using palette::White;
using palette::Yellow;

// Points are taken at 96 dpi in logical pixels: at any scale factor the digits
// keep their size against the cells, only drawn finer.
int pixelsForPoints(int points)
{
    return (points * 96 + 36) / 72;
}

// A fill of what of rect lies in area: an operation wholly outside it costs
// the painter more than the test.
void fillWithin(QPainter& painter, const QRect& area, const QRect& rect, const QColor& colour)
{
    if (rect.intersects(area))
        painter.fillRect(rect, colour);
}

// The cell outlines: every cell is a square from left to left + C with a grey
// outline around a white inside, and neighbours share their outline pixels,
// so the outlines of the whole grid are N + 1 lines each way over white.
void drawCells(QPainter& painter, const Board& board, const Layout& layout, const QRect& area)
{
    const int n = board.BoardSize;
    const int c = layout.CellSize;
    const int span = n * c;
    for (int k = 0; k <= n; ++k) {
        fillWithin(painter, area, QRect(layout.OriginX, layout.OriginY + k * c, span + 1, 1), Grey);
        fillWithin(painter, area, QRect(layout.OriginX + k * c, layout.OriginY, 1, span + 1), Grey);
    }
}

// A digit other than 1..9, or one whose stamp does not fit its cell, drawn directly.
void drawDigitText(QPainter& painter, int v, const QRect& box, const QColor* fill,
                   const QColor& ink, int pixels)
{
    const QFont font = verdanaPixels(pixels);
    const QString text = QString::number(v);
    QRect area = box;
    if (v > 9) {
        // Only digits have their sizes kept; the box is centred the same way.
        const int tw = QFontMetrics(font).horizontalAdvance(text);
        area = QRect(box.left() + box.width() / 2 - tw / 2, box.top(), tw, box.height());
    }
    if (fill)
        painter.fillRect(area, *fill);
    painter.setPen(ink);
    painter.setFont(font);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
}

// Each digit centred in its cell over its text box: white while the highlight
// is off, yellow behind a correct player digit while it is on, and otherwise
// the cell's white left as it is.
void drawDigits(QPainter& painter, const Board& board, const Layout& layout, qreal ratio,
                const QRect& area)
{
    const int pixels = pixelsForPoints(layout.DigitSize);
    if (pixels <= 0)
        return;
    DigitStamps& digits = DigitStamps::of(pixels, ratio);
    const int n = board.BoardSize;
    const int c = layout.CellSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const int v = board.Entries[x][y];
            if (v <= 0)
                continue;
            const QRect cell = cellRect(layout, x, y);
            if (!cell.intersects(area))
                continue;
            const DigitLook look = digitLookOf(board, x, y);
            const QColor* fill = look == DigitLook::BlackOnYellow ? &Yellow
                                 : board.ShowCorrect            ? nullptr
                                                                : &White;
            const int tw = v <= 9 ? digits.width(v) : 0;
            const int th = digits.height();
            const QRect box(cell.left() + c / 2 - tw / 2, cell.top() + c / 2 - th / 2, tw, th);
            // Inside the cell the picture is still white, so a stamp over white
            // gives the same pixels as a transparent text box. It stays inside
            // the outline, which the cell shares with its neighbours.
            if (!digits.stamp(painter, v, look, box.topLeft(), cell.adjusted(1, 1, 0, 0)))
                drawDigitText(painter, v, box, fill, look == DigitLook::BlueOnWhite ? Blue : Black,
                              pixels);
        }
    }
}

// The walls are filled as rectangles, which gives exactly their pixels, free
// of QPainter's pen geometry.
void drawWalls(QPainter& painter, const Board& board, const Layout& layout, const QRect& area)
{
    const int n = board.BoardSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            if (board.WallRight[y][x] == 1)
                fillWithin(painter, area, rightWallRect(layout, x, y), Black);
            if (board.WallBelow[x][y] == 1)
                fillWithin(painter, area, lowerWallRect(layout, x, y), Black);
        }
    }
}

// The frame outlines the rectangle (OriginX - 1, OriginY - 1) to
// (OriginX + N*C + 1, OriginY + N*C + 1), both ends included, with a 3-px pen
// centred on that path: it lies one pixel outside the outermost cell outlines
// and covers them, so the grid's border reads as one line and never eats into
// a cell.
void drawFrame(QPainter& painter, const Board& board, const Layout& layout, const QRect& area)
{
    const int span = board.BoardSize * layout.CellSize;
    const int left = layout.OriginX - 2;
    const int top = layout.OriginY - 2;
    const int side = span + 5;
    fillWithin(painter, area, QRect(left, top, side, 3), Navy);
    fillWithin(painter, area, QRect(left, top + span + 2, side, 3), Navy);
    fillWithin(painter, area, QRect(left, top, 3, side), Navy);
    fillWithin(painter, area, QRect(left + span + 2, top, 3, side), Navy);
}

// Whether there is a grid to draw: a board of 1..MaxBoardSize cells a side
// whose cells have room in the area.
bool drawable(const Board& board, const Layout& layout, int width, int height)
{
    return board.dealt() && width > 0 && height > 0 && layout.CellSize > 0;
}

}  // namespace

DigitLook digitLookOf(const Board& board, int x, int y)
{
    const int v = board.Entries[x][y];
    if (v == board.Givens[x][y])
        return DigitLook::BlueOnWhite;
    return board.ShowCorrect && v == board.Solution[x][y] ? DigitLook::BlackOnYellow
                                                          : DigitLook::BlackOnWhite;
}

void drawBoard(QPainter& painter, const Board& board, const Layout& layout, int width, int height,
               const QRect& part)
{
    const QRect whole(0, 0, width, height);
    // At a fractional device pixel ratio a pixel just outside the part may be
    // rounded into its clip: what lies a pixel beyond is drawn too.
    const QRect area = part.isEmpty() ? whole : part.adjusted(-1, -1, 1, 1) & whole;
    painter.fillRect(area, White);
    if (!drawable(board, layout, width, height))
        return;
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawCells(painter, board, layout, area);
    drawDigits(painter, board, layout, painter.device()->devicePixelRatio(), area);
    drawWalls(painter, board, layout, area);
    drawFrame(painter, board, layout, area);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

QImage renderBoard(const Board& board, int width, int height, qreal devicePixelRatio)
{
    const QSize logical(width > 0 ? width : 0, height > 0 ? height : 0);
    QImage image(logical * devicePixelRatio, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    drawBoard(painter, board, computeLayout(width, height, board.BoardSize), width, height);
    return image;
}

}  // namespace quimbel
