// Layout of the grid in the paint area and which cell a point hits.
#include <QTest>

#include "board_view_support.h"
#include "board_view/geometry.h"

using quimbel::Cell;
using namespace quimbel::board_view_test;

namespace {
constexpr int Width = WindowPaintWidth;
constexpr int Height = WindowPaintHeight;

// The n x n layout of the window's paint area with the cell edge replaced, as
// a drawing without room for cells (0) or a broken one would leave it.
quimbel::Layout windowLayout(int n, int cellSize)
{
    quimbel::Layout layout = quimbel::computeLayout(Width, Height, n);
    layout.CellSize = cellSize;
    return layout;
}
}  // namespace

class BoardGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void digitSize_data();
    void digitSize();
    void layoutOfNoBoard_data();
    void layoutOfNoBoard();
    void cellSquare_data();
    void cellSquare();
    void gridExtent_data();
    void gridExtent();
    void hit_data();
    void hit();
    void miss_data();
    void miss();
    void usesTheGivenLayout();
};

void BoardGeometryTest::layout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("digitSize");
    QTest::addColumn<int>("originX");
    QTest::addColumn<int>("originY");
    QTest::newRow("window 5") << Width << Height << 5 << 111 << 50 << 31 << 33;
    QTest::newRow("window 6") << Width << Height << 6 << 93 << 42 << 30 << 31;
    QTest::newRow("window 7") << Width << Height << 7 << 79 << 36 << 32 << 34;
    QTest::newRow("window 8") << Width << Height << 8 << 69 << 31 << 33 << 34;
    // The narrower side decides the cell size; the other side centres the grid.
    QTest::newRow("narrow area") << 400 << Height << 6 << 56 << 25 << 32 << 142;
    QTest::newRow("low area") << Width << 300 << 6 << 40 << 18 << 189 << 25;
}

void BoardGeometryTest::layout()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, n);
    const quimbel::Layout layout = quimbel::computeLayout(width, height, n);
    QTEST(layout.CellSize, "cellSize");
    QTEST(layout.DigitSize, "digitSize");
    QTEST(layout.OriginX, "originX");
    QTEST(layout.OriginY, "originY");
}

void BoardGeometryTest::digitSize_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("digitSize");
    QTest::newRow("93") << 93 << 42;   // 42.27
    QTest::newRow("79") << 79 << 36;   // 35.91
    QTest::newRow("57") << 57 << 26;   // 25.91, rounds up
    QTest::newRow("56") << 56 << 25;   // 25.45, rounds down
    QTest::newRow("1") << 1 << 0;
}

void BoardGeometryTest::digitSize()
{
    QFETCH(int, cellSize);
    QTEST(quimbel::digitSizeFor(cellSize), "digitSize");
}

void BoardGeometryTest::layoutOfNoBoard_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("0") << 0;
    QTest::newRow("-3") << -3;
}

void BoardGeometryTest::layoutOfNoBoard()
{
    QFETCH(int, n);
    const quimbel::Layout layout = quimbel::computeLayout(Width, Height, n);
    QCOMPARE(layout.CellSize, 0);
    QCOMPARE(layout.DigitSize, 0);
}

void BoardGeometryTest::cellSquare_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRect>("square");
    QTest::newRow("6, top-left") << 6 << 1 << 1 << QRect(30, 31, 93, 93);
    QTest::newRow("6, column 3, row 2") << 6 << 3 << 2 << QRect(216, 124, 93, 93);
    QTest::newRow("6, bottom-right") << 6 << 6 << 6 << QRect(495, 496, 93, 93);
    QTest::newRow("8, bottom-right") << 8 << 8 << 8 << QRect(516, 517, 69, 69);
}

void BoardGeometryTest::cellSquare()
{
    QFETCH(int, n);
    QFETCH(int, x);
    QFETCH(int, y);
    QTEST(quimbel::cellRect(quimbel::computeLayout(Width, Height, n), x, y), "square");
}

void BoardGeometryTest::gridExtent_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<QRect>("extent");
    // From two pixels outside the first outline to two outside the last, both included.
    QTest::newRow("5") << 5 << 111 << QRect(29, 31, 560, 560);
    QTest::newRow("6") << 6 << 93 << QRect(28, 29, 563, 563);
    QTest::newRow("7") << 7 << 79 << QRect(30, 32, 558, 558);
    QTest::newRow("8") << 8 << 69 << QRect(31, 32, 557, 557);
    QTest::newRow("no board") << 0 << 93 << QRect();
    QTest::newRow("larger than the grids") << 11 << 50 << QRect();
    QTest::newRow("no drawing yet") << 6 << 0 << QRect();
}

void BoardGeometryTest::gridExtent()
{
    QFETCH(int, n);
    QFETCH(int, cellSize);
    QTEST(quimbel::gridExtent(windowLayout(n, cellSize), n), "extent");
}

void BoardGeometryTest::hit_data()
{
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("top-left pixel") << 30 << 31 << 6 << 93 << 1 << 1;
    QTest::newRow("last pixel of column 1") << 122 << 31 << 6 << 93 << 1 << 1;
    QTest::newRow("first pixel of column 2") << 123 << 31 << 6 << 93 << 2 << 1;
    QTest::newRow("bottom-right pixel") << 587 << 588 << 6 << 93 << 6 << 6;
    QTest::newRow("inside, 8x8") << 33 + 3 * 69 + 10 << 34 + 6 * 69 + 68 << 8 << 69 << 4 << 7;
}

void BoardGeometryTest::hit()
{
    QFETCH(int, px);
    QFETCH(int, py);
    QFETCH(int, n);
    QFETCH(int, cellSize);
    QFETCH(int, column);
    QFETCH(int, row);
    const std::optional<Cell> cell = quimbel::cellAt(windowLayout(n, cellSize), n, px, py);
    QVERIFY(cell.has_value());
    QCOMPARE(*cell, (Cell{column, row}));
}

void BoardGeometryTest::miss_data()
{
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("cellSize");
    QTest::newRow("left of grid") << 29 << 40 << 6 << 93;
    QTest::newRow("above grid") << 40 << 30 << 6 << 93;
    QTest::newRow("right of grid") << 588 << 40 << 6 << 93;
    QTest::newRow("below grid") << 40 << 589 << 6 << 93;
    // Truncating division would put these into column 1 or row 1.
    QTest::newRow("far left, within a cell width") << -62 << 40 << 6 << 93;
    QTest::newRow("image edge left") << 0 << 100 << 6 << 93;
    QTest::newRow("image edge top") << 100 << 0 << 6 << 93;
    QTest::newRow("no board") << 100 << 100 << 0 << 93;
    QTest::newRow("negative size") << 100 << 100 << -1 << 93;
    QTest::newRow("larger than the grids") << 100 << 100 << 11 << 50;
    QTest::newRow("no drawing yet") << 100 << 100 << 6 << 0;
    QTest::newRow("negative cell size") << 100 << 100 << 6 << -5;
}

void BoardGeometryTest::miss()
{
    QFETCH(int, px);
    QFETCH(int, py);
    QFETCH(int, n);
    QFETCH(int, cellSize);
    const std::optional<Cell> cell = quimbel::cellAt(windowLayout(n, cellSize), n, px, py);
    QVERIFY2(!cell.has_value(),
             cell ? qPrintable(QStringLiteral("hit (%1, %2)").arg(cell->x).arg(cell->y)) : "");
}

void BoardGeometryTest::usesTheGivenLayout()
{
    // The layout the last drawing made, not one computed again: origin (10, 20), edge 50.
    const quimbel::Layout layout{50, 23, 10, 20};
    QCOMPARE(quimbel::cellAt(layout, 6, 10 + 50, 20), (std::optional<Cell>{Cell{2, 1}}));
    QCOMPARE(quimbel::cellAt(layout, 6, 10 + 5 * 50 + 49, 20 + 49), (std::optional<Cell>{Cell{6, 1}}));
    QCOMPARE(quimbel::cellAt(layout, 6, 10 + 6 * 50, 20), std::optional<Cell>{});
    QCOMPARE(quimbel::cellAt(layout, 6, 9, 20), std::optional<Cell>{});
    QCOMPARE(quimbel::cellAt(layout, 6, 10, 19), std::optional<Cell>{});
}

QTEST_APPLESS_MAIN(BoardGeometryTest)
#include "board_geometry_test.moc"
