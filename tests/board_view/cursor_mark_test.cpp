// The keyboard cursor's ring: inside its cell, over white only, sharp at every device pixel ratio.
#include "board_view/cursor_mark.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "board_view/renderer.h"
#include "board_view_support.h"
#include "game/board.h"

using namespace quimbel;
using namespace quimbel::board_view_test;

namespace {

// Everything the ring must keep clear of at once: a wall on every inner
// edge, a digit in every cell, givens in blue on the diagonal and every other
// entry right, so yellow while the highlight is on.
Board crowdedBoard(int n)
{
    Board board;
    board.BoardSize = n;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) {
            board.Solution[x][y] = board.Entries[x][y] = 1 + (x + 2 * y) % MaxDigit(n);
            if (x == y)
                board.Givens[x][y] = board.Entries[x][y];
            board.WallRight[y][x] = x < n ? 1 : 0;
            board.WallBelow[x][y] = y < n ? 1 : 0;
        }
    board.ShowCorrect = true;
    return board;
}

}  // namespace

class CursorMarkTest : public QObject {
    Q_OBJECT

private slots:
    void ringLiesInsideItsCell_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 5; n <= 8; ++n)
            QTest::addRow("%d x %d", n, n) << n;
    }

    void ringLiesInsideItsCell()
    {
        QFETCH(int, n);
        const Layout layout = computeLayout(WindowPaintWidth, WindowPaintHeight, n);
        const int c = layout.CellSize;
        const QRect ring = cursorMarkRect(layout, {2, 3});
        // One pixel of white between the ring and the widest wall reaching into the cell.
        QCOMPARE(ring, QRect(layout.OriginX + c + CursorInset, layout.OriginY + 2 * c + CursorInset,
                             c + 1 - 2 * CursorInset, c + 1 - 2 * CursorInset));
        QVERIFY(CursorInset >= 3);
        QVERIFY(cursorMarkRect(layout, {0, 1}).isEmpty());
        QVERIFY(cursorMarkRect(Layout{}, {1, 1}).isEmpty());
    }

    void ringCoversOnlyWhiteAndIsAllCursorRed_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<qreal>("ratio");
        for (int n = 5; n <= 8; ++n)
            for (qreal ratio : {1.0, 1.25, 1.5, 2.0})
                QTest::addRow("%d x %d at %.2f", n, n, ratio) << n << ratio;
    }

    void ringCoversOnlyWhiteAndIsAllCursorRed()
    {
        QFETCH(int, n);
        QFETCH(qreal, ratio);
        const Board board = crowdedBoard(n);
        const QImage plain = renderBoard(board, WindowPaintWidth, WindowPaintHeight, ratio);
        const Layout layout = computeLayout(WindowPaintWidth, WindowPaintHeight, n);
        const QRgb red = CursorRed.rgb();
        for (const Cell cell : {Cell{1, 1}, Cell{n, n}, Cell{2, n - 1}}) {
            QImage marked = plain;
            {
                QPainter painter(&marked);
                drawCursorMark(painter, layout, cell);
            }
            int changed = 0;
            for (int y = 0; y < plain.height(); ++y) {
                const auto* before = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
                const auto* after = reinterpret_cast<const QRgb*>(marked.constScanLine(y));
                if (std::equal(before, before + plain.width(), after))
                    continue;
                for (int x = 0; x < plain.width(); ++x) {
                    if (before[x] == after[x])
                        continue;
                    ++changed;
                    // No blend of red and white: the ring is as sharp as the walls.
                    if (after[x] != red || before[x] != White)
                        QFAIL(qPrintable(QStringLiteral("cell (%1, %2): device pixel (%3, %4) went from #%5 to #%6")
                                             .arg(cell.x).arg(cell.y).arg(x).arg(y)
                                             .arg(before[x] & 0xffffff, 6, 16).arg(after[x] & 0xffffff, 6, 16)));
                }
            }
            // The whole ring is drawn: its four sides, CursorWidth logical pixels each.
            const int side = cursorMarkRect(layout, cell).width();
            const double expected = 4.0 * (side - CursorWidth) * CursorWidth * ratio * ratio;
            QVERIFY2(changed > 0.9 * expected && changed < 1.1 * expected,
                     qPrintable(QStringLiteral("%1 pixels changed, about %2 expected").arg(changed).arg(expected)));
        }
    }
};

QTEST_MAIN(CursorMarkTest)
#include "cursor_mark_test.moc"
