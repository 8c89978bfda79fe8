// The board drawn the obvious way, as a yardstick for the real renderer.
#include "naive_scene.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include "board_view/geometry.h"

namespace quimbel::bench {

// Draws a board into a new image with plain painter calls, setting pens, brushes and fonts again
// for each cell. Cells and digits come first, then walls, then the frame, so the thick lines lie
// over the grey cell borders. Positions come from computeLayout, and the board's arrays are read
// from index 1.
QImage naiveScene(const Board& board, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int n = board.BoardSize;
    const Layout layout = computeLayout(width, height, n);
    const int c = layout.CellSize;
    QPainter painter(&image);
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const int left = layout.OriginX + (x - 1) * c;
            const int top = layout.OriginY + (y - 1) * c;
            painter.setBrush(QBrush(QColor(255, 255, 255)));
            painter.setPen(QPen(QColor(128, 128, 128), 1));
            painter.drawRect(left, top, c, c);
            QFont font(QStringLiteral("Verdana"));
            // Scales by 96/72, as from points to pixels at 96 dpi; the 36 rounds to nearest: 11
            // gives 1092 / 72 = 15.
            font.setPixelSize((layout.DigitSize * 96 + 36) / 72);
            painter.setFont(font);
            const int v = board.Entries[x][y];
            if (v <= 0)
                continue;
            // v is above zero here, so an empty given cannot match.
            const bool given = v == board.Givens[x][y];
            painter.setPen(QPen(given ? QColor(0, 0, 255) : QColor(0, 0, 0)));
            if (!board.ShowCorrect) {
                painter.setBackgroundMode(Qt::OpaqueMode);
                painter.setBackground(QBrush(QColor(255, 255, 255)));
            } else if (!given && v == board.Solution[x][y]) {
                // With ShowCorrect on, only the player's right digits get yellow; givens and wrong
                // digits get no background.
                painter.setBackgroundMode(Qt::OpaqueMode);
                painter.setBackground(QBrush(QColor(255, 255, 0)));
            } else {
                painter.setBackgroundMode(Qt::TransparentMode);
            }
            const QString text = QString::number(v);
            const QFontMetrics metrics = painter.fontMetrics();
            const int tw = metrics.horizontalAdvance(text);
            const int th = metrics.height();
            // drawText takes the baseline, hence the ascent added to the centred box's top.
            painter.drawText(left + c / 2 - tw / 2, top + c / 2 - th / 2 + metrics.ascent(), text);
            painter.setBackgroundMode(Qt::TransparentMode);
        }
    }
    const int ox = layout.OriginX;
    const int oy = layout.OriginY;
    // WallRight takes the row first, unlike Entries and WallBelow. With c = 50, r = 2 and col = 3
    // draw from oy + 50 to oy + 100 at ox + 150.
    for (int r = 1; r <= n; ++r)
        for (int col = 1; col <= n; ++col)
            if (board.WallRight[r][col] == 1) {
                painter.setPen(QPen(QColor(0, 0, 0), 3));
                painter.drawLine(ox + col * c, oy + (r - 1) * c, ox + col * c, oy + r * c);
            }
    for (int col = 1; col <= n; ++col)
        for (int r = 1; r <= n; ++r)
            if (board.WallBelow[col][r] == 1) {
                painter.setPen(QPen(QColor(0, 0, 0), 3));
                painter.drawLine(ox + (col - 1) * c, oy + r * c, ox + col * c, oy + r * c);
            }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 128), 3));
    // The frame runs one pixel outside the grid on each side.
    painter.drawRect(ox - 1, oy - 1, n * c + 2, n * c + 2);
    return image;
}

}  // namespace quimbel::bench
