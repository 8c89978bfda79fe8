// The drawn picture of the board: cells, digits, highlight, walls and frame.
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include "board_view/geometry.h"
#include "board_view_support.h"
#include "board_view/renderer.h"
#include "game/board.h"
#include "puzzle_logic/format.h"

using quimbel::Board;

namespace {

using namespace quimbel::board_view_test;

constexpr int Width = WindowPaintWidth;
constexpr int Height = WindowPaintHeight;

// Pixel corners of cell (x, y) in the main window's paint area.
struct CellBox {
    int left, top, size;
    QRect inside() const { return QRect(left + 1, top + 1, size - 1, size - 1); }
    QPoint centre() const { return QPoint(left + size / 2, top + size / 2); }
};

CellBox cellBox(int n, int x, int y)
{
    const QRect square = quimbel::cellRect(quimbel::computeLayout(Width, Height, n), x, y);
    return {square.left(), square.top(), square.width()};
}

int count(const QImage& image, const QRect& area, QRgb colour)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            found += image.pixel(x, y) == colour;
    return found;
}

bool all(const QImage& image, const QRect& area, QRgb colour)
{
    return count(image, area, colour) == area.width() * area.height();
}

// The smallest rectangle around every pixel of the colour; empty when there is none.
QRect boundsOf(const QImage& image, const QRect& area, QRgb colour)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Which pixels of the area are not white, as a picture of its own.
QImage inkOf(const QImage& image, const QRect& area)
{
    QImage ink(area.size(), QImage::Format_Mono);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ink.setPixel(x, y, image.pixel(area.left() + x, area.top() + y) != White);
    return ink;
}

// The pixels on the one-pixel ring just outside the rectangle.
QList<QPoint> ringAround(const QRect& r)
{
    QList<QPoint> ring;
    for (int x = r.left() - 1; x <= r.right() + 1; ++x)
        ring << QPoint(x, r.top() - 1) << QPoint(x, r.bottom() + 1);
    for (int y = r.top(); y <= r.bottom(); ++y)
        ring << QPoint(r.left() - 1, y) << QPoint(r.right() + 1, y);
    return ring;
}

QString at(QPoint p, QRgb colour)
{
    return QStringLiteral("(%1, %2) is #%3").arg(p.x()).arg(p.y()).arg(colour & 0xffffff, 6, 16, QChar('0'));
}

}  // namespace

class BoardRendererTest : public QObject {
    Q_OBJECT

private slots:
    void imageSize_data();
    void imageSize();
    void noBoardLeavesTheImageWhite_data();
    void noBoardLeavesTheImageWhite();
    void emptyCellIsWhiteInsideAGreyOutline_data();
    void emptyCellIsWhiteInsideAGreyOutline();
    void neighboursShareOneOutline_data();
    void neighboursShareOneOutline();
    void wall_data();
    void wall();
    void frame_data();
    void frame();
    void outsideTheGridStaysWhite_data();
    void outsideTheGridStaysWhite();
    void givenBlueEntryBlack();
    void eachCellShowsItsOwnDigit();
    void highlight_data();
    void highlight();
    void twiceTheDevicePixels_data();
    void twiceTheDevicePixels();
};

void BoardRendererTest::imageSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("window") << Width << Height << 1.0;
    QTest::newRow("window, ratio 2") << Width << Height << 2.0;
    QTest::newRow("small area") << 300 << 200 << 1.0;
}

void BoardRendererTest::imageSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(qreal, ratio);
    const QImage image = quimbel::renderBoard(boardOfSize(6), width, height, ratio);
    QCOMPARE(image.size(), QSize(width, height) * ratio);
    QCOMPARE(image.devicePixelRatio(), ratio);
}

void BoardRendererTest::noBoardLeavesTheImageWhite_data()
{
    addSizesOfNoBoard();
}

void BoardRendererTest::noBoardLeavesTheImageWhite()
{
    QFETCH(int, n);
    Board board;
    board.BoardSize = n;
    for (auto& column : board.Entries)
        column.fill(5);
    const QImage image = quimbel::renderBoard(board, Width, Height);
    QCOMPARE(image.size(), QSize(Width, Height));
    QVERIFY(all(image, image.rect(), White));
}

void BoardRendererTest::emptyCellIsWhiteInsideAGreyOutline_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("(3, 3)") << 3 << 3;
    QTest::newRow("(2, 5)") << 2 << 5;
}

void BoardRendererTest::emptyCellIsWhiteInsideAGreyOutline()
{
    QFETCH(int, x);
    QFETCH(int, y);
    // Digits and highlights all around must not reach into the empty cell.
    Board board = boardOfSize(6);
    for (int cx = 1; cx <= 6; ++cx)
        for (int cy = 1; cy <= 6; ++cy)
            board.Entries[cx][cy] = board.Solution[cx][cy];
    board.Entries[x][y] = 0;
    board.ShowCorrect = true;
    const QImage image = quimbel::renderBoard(board, Width, Height);

    const CellBox cell = cellBox(6, x, y);
    const int c = cell.size;
    QVERIFY(all(image, cell.inside(), White));
    QVERIFY(all(image, QRect(cell.left, cell.top, c + 1, 1), Grey));
    QVERIFY(all(image, QRect(cell.left, cell.top + c, c + 1, 1), Grey));
    QVERIFY(all(image, QRect(cell.left, cell.top, 1, c + 1), Grey));
    QVERIFY(all(image, QRect(cell.left + c, cell.top, 1, c + 1), Grey));
}

void BoardRendererTest::neighboursShareOneOutline_data()
{
    QTest::addColumn<bool>("sideBySide");
    QTest::newRow("left and right") << true;
    QTest::newRow("above and below") << false;
}

void BoardRendererTest::neighboursShareOneOutline()
{
    QFETCH(bool, sideBySide);
    Board board = boardOfSize(6);
    const QImage image = quimbel::renderBoard(board, Width, Height);
    const CellBox first = cellBox(6, 2, 3);
    const CellBox second = sideBySide ? cellBox(6, 3, 3) : cellBox(6, 2, 4);
    const int c = first.size;
    // The edge is one pixel wide: grey on the shared line, white on both sides.
    for (int along = 1; along < c; ++along) {
        const QPoint onEdge = sideBySide ? QPoint(second.left, first.top + along)
                                         : QPoint(first.left + along, second.top);
        const QPoint before = sideBySide ? onEdge - QPoint(1, 0) : onEdge - QPoint(0, 1);
        const QPoint after = sideBySide ? onEdge + QPoint(1, 0) : onEdge + QPoint(0, 1);
        QVERIFY2(image.pixel(onEdge) == Grey, qPrintable(at(onEdge, image.pixel(onEdge))));
        QVERIFY2(image.pixel(before) == White, qPrintable(at(before, image.pixel(before))));
        QVERIFY2(image.pixel(after) == White, qPrintable(at(after, image.pixel(after))));
    }
}

void BoardRendererTest::wall_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("first");   // index into the wall grid, in its own order
    QTest::addColumn<int>("second");
    QTest::addColumn<QRect>("black");
    QTest::addColumn<QPoint>("swapped");  // where the wall would be with the indices swapped
    // N = 6: origin (30, 31), cell 93.
    // WallRight[row 2][column 3]: x = 30 + 3*93 = 309, rows 124..217 widened to 123..217.
    QTest::newRow("right of (3, 2)") << true << 2 << 3 << QRect(QPoint(308, 123), QPoint(310, 217))
                                     << QPoint(30 + 2 * 93, 31 + 2 * 93 + 46);
    // WallBelow[column 4][row 5]: y = 31 + 5*93 = 496, columns 309..402 widened to 308..402.
    QTest::newRow("below (4, 5)") << false << 4 << 5 << QRect(QPoint(308, 495), QPoint(402, 497))
                                  << QPoint(30 + 4 * 93 + 46, 31 + 4 * 93);
}

void BoardRendererTest::wall()
{
    QFETCH(bool, vertical);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QRect, black);
    QFETCH(QPoint, swapped);
    Board board = boardOfSize(6);
    (vertical ? board.WallRight : board.WallBelow)[first][second] = 1;
    const QImage image = quimbel::renderBoard(board, Width, Height);

    QVERIFY(all(image, black, Black));
    // From one end of the cell edge to the other and no further: the next
    // row's (or column's) inside stays white.
    for (const QPoint& p : ringAround(black))
        QVERIFY2(image.pixel(p) != Black, qPrintable(at(p, image.pixel(p))));
    QCOMPARE(count(image, image.rect(), Black), black.width() * black.height());
    QVERIFY2(image.pixel(swapped) == Grey, qPrintable(at(swapped, image.pixel(swapped))));
}

void BoardRendererTest::frame_data()
{
    QTest::addColumn<int>("n");
    for (int n = quimbel::FirstCatalogueSize; n <= quimbel::LastCatalogueSize; ++n)
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void BoardRendererTest::frame()
{
    QFETCH(int, n);
    Board board = boardOfSize(n);
    const QImage image = quimbel::renderBoard(board, Width, Height);
    const quimbel::Layout layout = quimbel::computeLayout(Width, Height, n);
    const int span = n * layout.CellSize;
    // The outermost outlines are at OriginX and OriginX + span (and so for y);
    // the 3-px frame is centred one pixel outside them, so it covers them.
    const QRect outer(QPoint(layout.OriginX - 2, layout.OriginY - 2),
                      QPoint(layout.OriginX + span + 2, layout.OriginY + span + 2));
    const int side = outer.width();
    QCOMPARE(side, span + 5);
    QVERIFY(all(image, QRect(outer.left(), outer.top(), side, 3), Navy));
    QVERIFY(all(image, QRect(outer.left(), outer.bottom() - 2, side, 3), Navy));
    QVERIFY(all(image, QRect(outer.left(), outer.top(), 3, side), Navy));
    QVERIFY(all(image, QRect(outer.right() - 2, outer.top(), 3, side), Navy));
    for (const QPoint& p : ringAround(outer))
        QVERIFY2(image.pixel(p) == White, qPrintable(at(p, image.pixel(p))));
    // Just inside the band the outer cells are white again, but for the
    // outlines that meet the frame.
    for (const QPoint& p : ringAround(outer.adjusted(4, 4, -4, -4))) {
        const bool onOutline = (p.x() - layout.OriginX) % layout.CellSize == 0
                            || (p.y() - layout.OriginY) % layout.CellSize == 0;
        QVERIFY2(image.pixel(p) == (onOutline ? Grey : White), qPrintable(at(p, image.pixel(p))));
    }
}

void BoardRendererTest::outsideTheGridStaysWhite_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("5") << 5;
    QTest::newRow("8") << 8;
}

void BoardRendererTest::outsideTheGridStaysWhite()
{
    QFETCH(int, n);
    Board board = boardOfSize(n);
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            board.Entries[x][y] = board.Solution[x][y];
            board.WallRight[y][x] = 1;
            board.WallBelow[x][y] = 1;
        }
    }
    board.Givens[1][1] = board.Entries[1][1];
    board.ShowCorrect = true;
    const QImage image = quimbel::renderBoard(board, Width, Height);
    const quimbel::Layout layout = quimbel::computeLayout(Width, Height, n);
    const int span = n * layout.CellSize;
    const QRect frame(QPoint(layout.OriginX - 2, layout.OriginY - 2),
                      QPoint(layout.OriginX + span + 2, layout.OriginY + span + 2));
    const int whiteOutside = count(image, image.rect(), White) - count(image, frame, White);
    QCOMPARE(whiteOutside, Width * Height - frame.width() * frame.height());
}

void BoardRendererTest::givenBlueEntryBlack()
{
    Board board = boardOfSize(6);
    board.Givens[2][2] = board.Entries[2][2] = 3;
    board.Entries[4][2] = 3;
    const QImage image = quimbel::renderBoard(board, Width, Height);
    const CellBox given = cellBox(6, 2, 2);
    const CellBox entry = cellBox(6, 4, 2);
    QVERIFY(count(image, given.inside(), Blue) > 0);
    QCOMPARE(count(image, given.inside(), Black), 0);
    QVERIFY(count(image, entry.inside(), Black) > 0);
    QCOMPARE(count(image, entry.inside(), Blue), 0);

    // Centred in the cell: the ink lies around the cell's middle.
    for (const CellBox& cell : {given, entry}) {
        QImage ink = inkOf(image, cell.inside());
        QRect bounds;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                if (ink.pixelIndex(x, y) != 0)
                    bounds |= QRect(x, y, 1, 1);
        bounds.translate(cell.inside().topLeft());
        const QPoint offset = bounds.center() - cell.centre();
        QVERIFY2(qAbs(offset.x()) <= cell.size / 10 && qAbs(offset.y()) <= cell.size / 10,
                 qPrintable(QStringLiteral("ink centred off by (%1, %2)").arg(offset.x()).arg(offset.y())));
        QVERIFY(bounds.height() > cell.size / 4);
    }
}

void BoardRendererTest::eachCellShowsItsOwnDigit()
{
    // Two rows 1..6: equal digits look the same, different digits differ, and a
    // grid read as [row][column] would show one digit per row instead.
    Board board = boardOfSize(6);
    for (int x = 1; x <= 6; ++x)
        board.Entries[x][2] = board.Entries[x][5] = x;
    const QImage image = quimbel::renderBoard(board, Width, Height);
    for (int x = 1; x <= 6; ++x) {
        const QImage digit = inkOf(image, cellBox(6, x, 2).inside());
        QCOMPARE(inkOf(image, cellBox(6, x, 5).inside()), digit);
        for (int other = 1; other < x; ++other)
            QVERIFY2(inkOf(image, cellBox(6, other, 2).inside()) != digit,
                     qPrintable(QStringLiteral("%1 looks like %2").arg(x).arg(other)));
    }
}

void BoardRendererTest::highlight_data()
{
    QTest::addColumn<bool>("showCorrect");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("yellow");
    // The cell's solution is 3.
    QTest::newRow("correct entry") << true << 0 << 3 << true;
    QTest::newRow("wrong entry") << true << 0 << 2 << false;
    QTest::newRow("given") << true << 3 << 3 << false;
    QTest::newRow("correct entry, switch off") << false << 0 << 3 << false;
}

void BoardRendererTest::highlight()
{
    QFETCH(bool, showCorrect);
    QFETCH(int, given);
    QFETCH(int, entry);
    QFETCH(bool, yellow);
    Board board = boardOfSize(6);
    board.Solution[3][4] = 3;
    board.Givens[3][4] = given;
    board.Entries[3][4] = entry;
    board.ShowCorrect = showCorrect;
    const QImage image = quimbel::renderBoard(board, Width, Height);
    const CellBox cell = cellBox(6, 3, 4);

    const QRect box = boundsOf(image, cell.inside(), Yellow);
    QCOMPARE(!box.isEmpty(), yellow);
    if (!yellow) {
        QCOMPARE(count(image, image.rect(), Yellow), 0);
        return;
    }
    // A box just behind the digit: solid, around the digit's ink, centred,
    // and well short of the cell's edges.
    const QRect ink = boundsOf(image, cell.inside(), Black);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(box.contains(ink), "the digit is not inside its box");
    QCOMPARE(count(image, box, White), 0);
    QVERIFY(qAbs(box.center().x() - cell.centre().x()) <= 1);
    QVERIFY(qAbs(box.center().y() - cell.centre().y()) <= 1);
    QVERIFY(box.width() < cell.size / 2 && box.height() < cell.size);
    QVERIFY(all(image, QRect(cell.left + 1, cell.top + 1, cell.size - 1, box.top() - cell.top - 1), White));
}

void BoardRendererTest::twiceTheDevicePixels_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("showCorrect");
    QTest::newRow("6, highlight on") << 6 << true;
    QTest::newRow("8, highlight off") << 8 << false;
}

// At device pixel ratio 2 the picture is the one at 1 with every pixel
// doubled, except that the digits are drawn with twice the detail.
void BoardRendererTest::twiceTheDevicePixels()
{
    QFETCH(int, n);
    QFETCH(bool, showCorrect);
    Board board = boardOfSize(n);
    board.WallRight[2][3] = board.WallBelow[4][5] = board.WallBelow[1][2] = 1;
    board.Givens[1][1] = board.Entries[1][1] = board.Solution[1][1];  // blue
    board.Entries[2][1] = board.Solution[2][1];                        // correct
    board.Entries[3][1] = board.Solution[3][1] % 4 + 1;                // wrong
    board.ShowCorrect = showCorrect;
    const QImage once = quimbel::renderBoard(board, Width, Height);
    const QImage twice = quimbel::renderBoard(board, Width, Height, 2);
    QCOMPARE(twice.size(), QSize(2 * Width, 2 * Height));
    QCOMPARE(twice.devicePixelRatio(), 2.0);

    const QRect digitCells[] = {cellBox(n, 1, 1).inside(), cellBox(n, 2, 1).inside(),
                                cellBox(n, 3, 1).inside()};
    const auto inDigitCell = [&](int x, int y) {
        for (const QRect& cell : digitCells)
            if (cell.contains(x, y))
                return true;
        return false;
    };
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x)
            if (!inDigitCell(x / 2, y / 2) && twice.pixel(x, y) != once.pixel(x / 2, y / 2))
                QFAIL(qPrintable(at(QPoint(x, y), twice.pixel(x, y)) + QStringLiteral(" at ratio 2, ")
                                 + at(QPoint(x / 2, y / 2), once.pixel(x / 2, y / 2)) + " at 1"));

    const auto doubled = [](const QRect& r) { return QRect(2 * r.left(), 2 * r.top(), 2 * r.width(), 2 * r.height()); };
    const QRgb inks[] = {Blue, Black, Black};
    for (int i = 0; i < 3; ++i) {
        const QRect cell = digitCells[i];
        // The text box behind the digit covers the same area, only in finer pixels.
        QCOMPARE(boundsOf(twice, doubled(cell), Yellow), doubled(boundsOf(once, cell, Yellow)));
        QVERIFY(count(twice, doubled(cell), inks[i]) > 0);
        // The ink lies where it lay, give or take a device pixel, and is not
        // the coarse digit blown up.
        QRect coarse, sharp;
        for (int y = 0; y < cell.height() * 2; ++y)
            for (int x = 0; x < cell.width() * 2; ++x) {
                const QPoint p = doubled(cell).topLeft() + QPoint(x, y);
                if (twice.pixel(p) != White && twice.pixel(p) != Yellow)
                    sharp |= QRect(p, QSize(1, 1));
                const QPoint q = cell.topLeft() + QPoint(x / 2, y / 2);
                if (once.pixel(q) != White && once.pixel(q) != Yellow)
                    coarse |= QRect(p, QSize(1, 1));
            }
        QVERIFY(!sharp.isEmpty());
        QVERIFY2(coarse.adjusted(-2, -2, 2, 2).contains(sharp),
                 qPrintable(QStringLiteral("digit %1 moved").arg(i + 1)));
        QImage fineCell = twice.copy(doubled(cell));
        fineCell.setDevicePixelRatio(1);
        QVERIFY(fineCell != once.copy(cell).scaled(fineCell.size()));
    }
}

QTEST_MAIN(BoardRendererTest)
#include "board_renderer_test.moc"
