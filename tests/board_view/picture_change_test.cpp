// Which part of the paint area a change of the board touches: its cells and walls, the grid,
// or the grids of two sizes; and that letting only that part through gives the whole picture.
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTest>

#include <cmath>

#include "board_view/geometry.h"
#include "board_view/picture_change.h"
#include "board_view/renderer.h"
#include "board_view_support.h"
#include "game/board.h"

using quimbel::Board;
using namespace quimbel::board_view_test;

namespace {

constexpr int Width = WindowPaintWidth;
constexpr int Height = WindowPaintHeight;

// 6 x 6 in the window's paint area: origin (30, 31), cells of 93 pixels.
Board sixBySix()
{
    Board board;
    board.BoardSize = 6;
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 6; ++y)
            board.Solution[x][y] = (x + y) % 4 + 1;
    board.WallRight[2][3] = 1;
    board.Givens[1][1] = board.Entries[1][1] = board.Solution[1][1];
    return board;
}

// Another puzzle of size n as a deal leaves it: walls, givens and solution all
// differ with the seed, and some cells hold the player's entries, right and wrong.
Board dealt(int n, int seed)
{
    Board board;
    board.BoardSize = n;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            board.Solution[x][y] = (x * seed + y) % n + 1;
            if ((x + y + seed) % 3 == 0)
                board.Givens[x][y] = board.Entries[x][y] = board.Solution[x][y];
            else if ((x * y + seed) % 4 == 0)
                board.Entries[x][y] = board.Solution[x][y];
            else if ((x * y + seed) % 5 == 0)
                board.Entries[x][y] = board.Solution[x][y] % n + 1;
            board.WallRight[y][x] = (x + 2 * y + seed) % 3 == 0 ? 1 : 0;
            board.WallBelow[x][y] = (2 * x + y + seed) % 4 == 0 ? 1 : 0;
        }
    }
    return board;
}

// Everything the drawing can put on the paint area at once: a wall along every
// edge, the outer ones too, and the widest digits, highlighted and not.
Board fullest(int n)
{
    Board board = dealt(n, 1);
    board.ShowCorrect = true;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            board.Entries[x][y] = board.Solution[x][y] = (x + y) % 2 == 0 ? 8 : 9;
            board.Givens[x][y] = x == y ? board.Entries[x][y] : 0;
            board.WallRight[y][x] = board.WallBelow[x][y] = 1;
        }
    }
    return board;
}

// The device pixels a logical rectangle covers at ratio, its edges rounded to
// the nearest pixel edge as Qt rounds them for a fill and for a showing.
QRect devicePixelsOf(const QRect& r, qreal ratio)
{
    return QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toRect();
}

// Those wholly inside it: a showing of r puts them on screen however it rounds its edges.
QRect devicePixelsWithin(const QRect& r, qreal ratio)
{
    const int left = static_cast<int>(std::ceil(r.left() * ratio));
    const int top = static_cast<int>(std::ceil(r.top() * ratio));
    const int right = static_cast<int>(std::floor((r.right() + 1) * ratio));
    const int bottom = static_cast<int>(std::floor((r.bottom() + 1) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The first pixel, in device pixels, where the two pictures differ; none when they agree.
std::optional<QPoint> firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (qRed(lineA[x]) != qRed(lineB[x]) || qGreen(lineA[x]) != qGreen(lineB[x])
                || qBlue(lineA[x]) != qBlue(lineB[x]))
                return QPoint(x, y);
    }
    return std::nullopt;
}

QString describe(QPoint p, const QImage& image)
{
    return QStringLiteral("(%1, %2): #%3")
        .arg(p.x())
        .arg(p.y())
        .arg(image.pixel(p) & 0xffffff, 6, 16, QLatin1Char('0'));
}

enum class Change {
    None,
    Entry,
    TwoEntries,
    Given,
    GivenMark,
    HiddenSolution,
    HighlightedSolution,
    Highlight,
    Wall,
    WallGone,
    Deal,
    Redeal,
    Size,
    FirstShowing,
    NoBoard,
    Unseen
};

}  // namespace

class PictureChangeTest : public QObject {
    Q_OBJECT

private slots:
    void changedArea_data();
    void changedArea();
    void regionToShow_data();
    void regionToShow();
    void nothingDrawnOutsideTheGrid_data();
    void nothingDrawnOutsideTheGrid();
    void showingTheChangeGivesTheWholePicture_data();
    void showingTheChangeGivesTheWholePicture();
};

void PictureChangeTest::changedArea_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QRegion>("area");
    const QRegion whole(0, 0, Width, Height);
    // Cell (3, 2): left 30 + 2 * 93, top 31 + 93, its square with both outlines.
    const QRect cell32(216, 124, 94, 94);
    QTest::newRow("nothing") << Change::None << QRegion();
    QTest::newRow("one entry") << Change::Entry << QRegion(cell32);
    QTest::newRow("two entries") << Change::TwoEntries << (QRegion(cell32) + QRect(495, 496, 94, 94));
    QTest::newRow("a given") << Change::Given << QRegion(cell32);
    const QRect cell11(30, 31, 94, 94);
    QTest::newRow("a given's digit left as an entry") << Change::GivenMark << QRegion(cell11);
    QTest::newRow("the solution under an empty cell") << Change::HiddenSolution << QRegion();
    QTest::newRow("the solution under a highlighted entry")
        << Change::HighlightedSolution << QRegion(cell32);
    // The grid's square with its frame: two pixels outside the outlines at 30 and 30 + 6 * 93.
    const QRegion grid(28, 29, 563, 563);
    QTest::newRow("the highlight switch") << Change::Highlight << grid;
    // The wall below (4, 5) over the outline at 31 + 5 * 93, one pixel past its ends.
    QTest::newRow("a wall") << Change::Wall << QRegion(308, 495, 95, 3);
    // The wall right of (3, 2), at 30 + 3 * 93.
    const QRect wall32(308, 123, 3, 95);
    QTest::newRow("a wall gone") << Change::WallGone << QRegion(wall32);
    // The given moved from (1, 1) to (5, 5), the wall from right of (3, 2) to right of (1, 4),
    // every solution digit another: only what a player sees changed goes to the screen.
    QTest::newRow("a deal of the same size")
        << Change::Deal
        << (QRegion(cell11) + QRect(402, 403, 94, 94) + wall32 + QRect(122, 309, 3, 95));
    // 7 x 7 has cells of 79 pixels and lies inside the 6 x 6 grid's square.
    QTest::newRow("the size") << Change::Size << grid;
    QTest::newRow("the first showing") << Change::FirstShowing << whole;
    QTest::newRow("no board to draw") << Change::NoBoard << whole;
    QTest::newRow("a cell beyond the board") << Change::Unseen << QRegion();
}

void PictureChangeTest::changedArea()
{
    QFETCH(Change, change);
    QFETCH(QRegion, area);
    Board shown = sixBySix();
    Board now = shown;
    switch (change) {
    case Change::None: break;
    case Change::Entry: now.Entries[3][2] = 2; break;
    case Change::TwoEntries: now.Entries[3][2] = 2; now.Entries[6][6] = 1; break;
    case Change::Given: now.Givens[3][2] = now.Entries[3][2] = 4; break;
    case Change::GivenMark: now.Givens[1][1] = 0; break;
    case Change::HiddenSolution: now.Solution[3][2] = 9; break;
    case Change::HighlightedSolution:
        shown.ShowCorrect = now.ShowCorrect = true;
        shown.Entries[3][2] = now.Entries[3][2] = shown.Solution[3][2];
        now.Solution[3][2] = 9;
        break;
    case Change::Highlight: now.ShowCorrect = true; break;
    case Change::Wall: now.WallBelow[4][5] = 1; break;
    case Change::WallGone: now.WallRight[2][3] = 0; break;
    case Change::Deal:
        for (int x = 1; x <= 6; ++x)
            for (int y = 1; y <= 6; ++y)
                now.Solution[x][y] = shown.Solution[x][y] % 6 + 1;
        now.Givens[1][1] = now.Entries[1][1] = 0;
        now.Givens[5][5] = now.Entries[5][5] = now.Solution[5][5];
        now.WallRight[2][3] = 0;
        now.WallRight[4][1] = 1;
        break;
    case Change::Size: now.BoardSize = 7; break;
    case Change::FirstShowing: shown = Board(); break;
    case Change::NoBoard: shown.BoardSize = now.BoardSize = 0; break;
    case Change::Unseen: now.Entries[7][7] = 3; break;
    case Change::Redeal: QFAIL("no such case");
    }
    const quimbel::Layout shownLayout = quimbel::computeLayout(Width, Height, shown.BoardSize);
    const quimbel::Layout layout = quimbel::computeLayout(Width, Height, now.BoardSize);
    QCOMPARE(quimbel::changedArea(shown, shownLayout, now, layout, Width, Height), area);
}

void PictureChangeTest::regionToShow_data()
{
    QTest::addColumn<QRegion>("changed");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("bounded");
    const QRegion twoCells = QRegion(30, 31, 94, 94) + QRect(495, 496, 94, 94);
    // Forty upright strips 3 pixels wide, 20 apart: 36,000 pixels in a box of 234,900.
    QRegion comb;
    for (int k = 0; k < 40; ++k)
        comb += QRect(20 * k, 0, 3, 300);
    QTest::newRow("nothing") << QRegion() << 1.0 << false;
    QTest::newRow("one rectangle") << QRegion(28, 29, 563, 563) << 2.0 << false;
    QTest::newRow("two cells far apart") << twoCells << 1.0 << false;
    QTest::newRow("many strips close together") << comb << 1.0 << true;
    // Each pixel costs four times as much on a screen of twice the density.
    QTest::newRow("the same at ratio 2") << comb << 2.0 << false;
}

void PictureChangeTest::regionToShow()
{
    QFETCH(QRegion, changed);
    QFETCH(qreal, ratio);
    QFETCH(bool, bounded);
    QCOMPARE(quimbel::regionToShow(changed, ratio),
             bounded ? QRegion(changed.boundingRect()) : changed);
}

void PictureChangeTest::nothingDrawnOutsideTheGrid_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
        for (int n = 5; n <= 8; ++n)
            QTest::addRow("%d x %d at %.2f", n, n, ratio) << n << ratio;
}

void PictureChangeTest::nothingDrawnOutsideTheGrid()
{
    QFETCH(int, n);
    QFETCH(qreal, ratio);
    const QImage picture = quimbel::renderBoard(fullest(n), Width, Height, ratio);
    Board bare;
    bare.BoardSize = n;
    const QImage barePicture = quimbel::renderBoard(bare, Width, Height, ratio);
    const QRect extent = quimbel::gridExtent(quimbel::computeLayout(Width, Height, n), n);
    const QRect covered = devicePixelsOf(extent, ratio);
    // A pixel the extent covers only in part may fall on either side of a
    // showing's edge, so it has to be the same whatever the board of this size holds.
    const QRect within = devicePixelsWithin(extent, ratio);
    const auto where = [&](const char* what, const QRect& area, QPoint p) {
        return QStringLiteral("%1 outside device pixels (%2, %3) to (%4, %5) at %6, bare %7")
            .arg(QLatin1String(what))
            .arg(area.left())
            .arg(area.top())
            .arg(area.right())
            .arg(area.bottom())
            .arg(describe(p, picture), describe(p, barePicture));
    };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (within.contains(x, y))
                continue;
            const QRgb pixel = picture.pixel(x, y);
            if (!covered.contains(x, y) && pixel != White)
                QFAIL(qPrintable(where("drawn", covered, QPoint(x, y))));
            if (pixel != barePicture.pixel(x, y))
                QFAIL(qPrintable(where("board shows", within, QPoint(x, y))));
        }
    }
    // And no wider than the drawing: the frame's outer edge is its border.
    if (ratio == 1.0) {
        const QPoint mid = extent.center();
        for (const QPoint edge : {QPoint(extent.left(), mid.y()), QPoint(extent.right(), mid.y()),
                                  QPoint(mid.x(), extent.top()), QPoint(mid.x(), extent.bottom())})
            QCOMPARE(picture.pixel(edge), Navy);
    }
}

void PictureChangeTest::showingTheChangeGivesTheWholePicture_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Change>("change");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        for (int n = 5; n <= 8; ++n) {
            QTest::addRow("deal %d x %d at %.2f", n, n, ratio) << n << Change::Deal << ratio;
            QTest::addRow("deal keeping walls %d x %d at %.2f", n, n, ratio)
                << n << Change::Redeal << ratio;
            QTest::addRow("size %d to %d at %.2f", n, 13 - n, ratio) << n << Change::Size << ratio;
        }
        QTest::addRow("highlight at %.2f", ratio) << 6 << Change::Highlight << ratio;
        QTest::addRow("entry at %.2f", ratio) << 6 << Change::Entry << ratio;
    }
}

void PictureChangeTest::showingTheChangeGivesTheWholePicture()
{
    QFETCH(int, n);
    QFETCH(Change, change);
    QFETCH(qreal, ratio);
    // A board whose outer walls and highlight the next one drops.
    Board shown = fullest(n);
    Board now = dealt(n, 2);
    switch (change) {
    case Change::Deal: break;
    // Between two such deals some walls, digits and looks stay and some change.
    case Change::Redeal: shown = dealt(n, 5); break;
    case Change::Size: now = dealt(13 - n, 2); break;
    case Change::Highlight: now = shown; now.ShowCorrect = false; break;
    case Change::Entry: now = shown; now.Entries[3][2] = 1; break;
    default: QFAIL("no such case");
    }
    const quimbel::Layout shownLayout = quimbel::computeLayout(Width, Height, shown.BoardSize);
    const quimbel::Layout layout = quimbel::computeLayout(Width, Height, now.BoardSize);
    const QRegion area = quimbel::changedArea(shown, shownLayout, now, layout, Width, Height);
    QVERIFY(!area.isEmpty());
    QVERIFY(area != QRegion(0, 0, Width, Height));
    // The screen holds the last showing; the new drawing reaches it only
    // through area, drawn a rectangle at a time as the paint box draws it.
    QImage screen = quimbel::renderBoard(shown, Width, Height, ratio);
    {
        QPainter painter(&screen);
        for (const QRect& part : area) {
            painter.setClipRect(part);
            quimbel::drawBoard(painter, now, layout, Width, Height, part);
        }
    }
    const QImage whole = quimbel::renderBoard(now, Width, Height, ratio);
    const std::optional<QPoint> difference = firstDifference(screen, whole);
    QVERIFY2(!difference, difference ? qPrintable(QStringLiteral("screen %1, whole drawing %2")
                                                      .arg(describe(*difference, screen),
                                                           describe(*difference, whole)))
                                     : "");
}

QTEST_MAIN(PictureChangeTest)
#include "picture_change_test.moc"
