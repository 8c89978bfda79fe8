// Paints cells, digits, walls and frame of the board into a QImage.
#include "board_view/renderer.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>
#include <QString>

#include <array>

#include "board_view/geometry.h"
#include "board_view/palette.h"

namespace quimbel {

namespace {

using palette::Black;
using palette::Blue;
using palette::Grey;
using palette::Navy;
using palette::White;
using palette::Yellow;

// The window is not scaled to the screen's density, so points are taken at
// 96 dpi and the picture is the same on every display.
int pixelsForPoints(int points)
{
    return (points * 96 + 36) / 72;
}

// The digits 1..9 laid out once per drawing; shaping each cell's text again
// would cost more than the rest of the picture.
struct DigitTexts {
    std::array<QStaticText, 10> text;
    std::array<int, 10> width{};
    int height = 0;

    explicit DigitTexts(const QFont& font)
    {
        const QFontMetrics metrics(font);
        height = metrics.height();
        for (int d = 1; d <= 9; ++d) {
            const QString digit = QString::number(d);
            width[d] = metrics.horizontalAdvance(digit);
            text[d].setText(digit);
            text[d].setTextFormat(Qt::PlainText);
            text[d].prepare(QTransform(), font);
        }
    }
};

// Sets pen and brush only when they change, which QPainter does not check.
class PaintState {
public:
    explicit PaintState(QPainter& painter) : painter_(painter) {}
    void pen(const QColor& colour)
    {
        if (!penSet_ || colour != pen_) {
            painter_.setPen(colour);
            pen_ = colour;
            penSet_ = true;
        }
    }

private:
    QPainter& painter_;
    QColor pen_;
    bool penSet_ = false;
};

void drawCells(QPainter& painter, const Board& board, const Layout& layout)
{
    const int n = board.BoardSize;
    const int c = layout.CellSize;
    QFont font(QStringLiteral("Verdana"));
    const int pixels = pixelsForPoints(layout.DigitSize);
    if (pixels > 0)
        font.setPixelSize(pixels);
    painter.setFont(font);
    const DigitTexts digits(font);
    PaintState state(painter);
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const int left = layout.OriginX + (x - 1) * c;
            const int top = layout.OriginY + (y - 1) * c;
            // The square spans left..left + c in both directions, a grey
            // outline around a white inside; neighbours share the outline.
            painter.fillRect(QRect(left + 1, top + 1, c - 1, c - 1), White);
            painter.fillRect(QRect(left, top, c + 1, 1), Grey);
            painter.fillRect(QRect(left, top + c, c + 1, 1), Grey);
            painter.fillRect(QRect(left, top + 1, 1, c - 1), Grey);
            painter.fillRect(QRect(left + c, top + 1, 1, c - 1), Grey);

            const int v = board.Entries[x][y];
            if (v <= 0 || pixels <= 0)
                continue;
            const bool given = v == board.Givens[x][y];
            // Entries are digits; anything else is still drawn, only slower.
            const bool cached = v <= 9;
            const QString text = cached ? QString() : QString::number(v);
            const int tw = cached ? digits.width[v] : QFontMetrics(font).horizontalAdvance(text);
            const int th = digits.height;
            const int tx = left + c / 2 - tw / 2;
            const int ty = top + c / 2 - th / 2;
            if (!board.ShowCorrect)
                painter.fillRect(QRect(tx, ty, tw, th), White);
            else if (!given && v == board.Solution[x][y])
                painter.fillRect(QRect(tx, ty, tw, th), Yellow);
            state.pen(given ? Blue : Black);
            if (cached)
                painter.drawStaticText(QPoint(tx, ty), digits.text[v]);
            else
                painter.drawText(QRect(tx, ty, tw, th), Qt::AlignLeft | Qt::AlignTop, text);
        }
    }
}

// A wall from (x, y1) to (x, y2) covers the pixels y1..y2-1 of that edge (its
// end point belongs to the next wall along), widened by one on every side to
// 3 px: columns x-1..x+1, rows y1-1..y2. Walls meeting at a corner thus join
// without a gap or a notch. fillRect gives exactly those pixels, free of
// QPainter's pen geometry.
void drawVerticalLine(QPainter& painter, int x, int y1, int y2, const QColor& colour)
{
    painter.fillRect(QRect(x - 1, y1 - 1, 3, y2 - y1 + 2), colour);
}

void drawHorizontalLine(QPainter& painter, int x1, int x2, int y, const QColor& colour)
{
    painter.fillRect(QRect(x1 - 1, y - 1, x2 - x1 + 2, 3), colour);
}

void drawWalls(QPainter& painter, const Board& board, const Layout& layout)
{
    const int n = board.BoardSize;
    const int c = layout.CellSize;
    const int ox = layout.OriginX;
    const int oy = layout.OriginY;
    for (int r = 1; r <= n; ++r)
        for (int col = 1; col <= n; ++col)
            if (board.WallRight[r][col] == 1)
                drawVerticalLine(painter, ox + col * c, oy + (r - 1) * c, oy + r * c, Black);
    for (int col = 1; col <= n; ++col)
        for (int r = 1; r <= n; ++r)
            if (board.WallBelow[col][r] == 1)
                drawHorizontalLine(painter, ox + (col - 1) * c, ox + col * c, oy + r * c, Black);
}

// The frame outlines the rectangle (OriginX - 1, OriginY - 1) to
// (OriginX + N*C + 1, OriginY + N*C + 1), both ends included, with a 3-px pen
// centred on that path: it lies one pixel outside the outermost cell outlines
// and covers them, so the grid's border reads as one line and never eats into
// a cell.
void drawFrame(QPainter& painter, const Board& board, const Layout& layout)
{
    const int span = board.BoardSize * layout.CellSize;
    const int left = layout.OriginX - 2;
    const int top = layout.OriginY - 2;
    const int side = span + 5;
    painter.fillRect(QRect(left, top, side, 3), Navy);
    painter.fillRect(QRect(left, top + span + 2, side, 3), Navy);
    painter.fillRect(QRect(left, top, 3, side), Navy);
    painter.fillRect(QRect(left + span + 2, top, 3, side), Navy);
}

}  // namespace

QImage renderBoard(Board& board, int width, int height)
{
    QImage image(width > 0 ? width : 0, height > 0 ? height : 0, QImage::Format_RGB32);
    image.fill(White);
    const int n = board.BoardSize;
    if (n < 1 || n > MaxBoardSize)
        return image;
    const Layout layout = computeLayout(width, height, n);
    board.CellSize = layout.CellSize;
    board.DigitSize = layout.DigitSize;
    if (image.isNull() || layout.CellSize <= 0)
        return image;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawCells(painter, board, layout);
    drawWalls(painter, board, layout);
    drawFrame(painter, board, layout);
    return image;
}

}  // namespace quimbel
