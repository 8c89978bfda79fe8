// The paint box: the one layout it records, the hit test by it, and what of a change reaches the screen.
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QSignalSpy>
#include <QTest>

#include "board_view/geometry.h"
#include "board_view_support.h"
#include "controls/paint_box.h"
#include "game/board.h"

using quimbel::Board;
using quimbel::Cell;
using quimbel::TPaintBox;
using namespace quimbel::board_view_test;

namespace {

// The areas the box's paint events covered.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget& widget) { widget.installEventFilter(this); }
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

}  // namespace

class PaintBoxTest : public QObject {
    Q_OBJECT

private slots:
    void recordsTheLayout_data();
    void recordsTheLayout();
    void noBoardDrawsWhiteAndHitsNothing_data();
    void noBoardDrawsWhiteAndHitsNothing();
    void hitTestByTheLastDrawing();
    void aPressIsTheCellUnderIt();
    void onlyTheChangeReachesTheScreen();
};

void PaintBoxTest::recordsTheLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("digitSize");
    QTest::newRow("window, 6") << WindowPaintWidth << WindowPaintHeight << 6 << 93 << 42;
    QTest::newRow("window, 8") << WindowPaintWidth << WindowPaintHeight << 8 << 69 << 31;
    QTest::newRow("small area, 3") << 300 << 200 << 3 << 46 << 21;
}

// Showing the board and a paint the platform asks for both lay it out for the
// box and the board as they are then.
void PaintBoxTest::recordsTheLayout()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, n);
    Board board = boardOfSize(n);
    TPaintBox box(board);
    box.resize(width, height);
    box.showBoard();
    QTEST(box.layout().CellSize, "cellSize");
    QTEST(box.layout().DigitSize, "digitSize");

    board = boardOfSize(n + 1);
    box.grab();
    QCOMPARE(box.layout().CellSize, quimbel::computeLayout(width, height, n + 1).CellSize);
    QCOMPARE(box.layout().DigitSize, quimbel::computeLayout(width, height, n + 1).DigitSize);
}

void PaintBoxTest::noBoardDrawsWhiteAndHitsNothing_data()
{
    addSizesOfNoBoard();
}

void PaintBoxTest::noBoardDrawsWhiteAndHitsNothing()
{
    QFETCH(int, n);
    Board board;
    board.BoardSize = n;
    TPaintBox box(board);
    box.resize(WindowPaintWidth, WindowPaintHeight);
    box.showBoard();
    const QImage picture = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(box.cellAt(QPoint(100, 100)), std::optional<Cell>{});
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != White)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is not white").arg(x).arg(y)));
}

// A point maps to the cell the player sees: by the layout the last drawing
// made, not by a board changed since.
void PaintBoxTest::hitTestByTheLastDrawing()
{
    Board board = boardOfSize(6);
    TPaintBox box(board);
    box.resize(WindowPaintWidth, WindowPaintHeight);
    QCOMPARE(box.cellAt(QPoint(300, 300)), std::optional<Cell>{});  // nothing drawn yet
    box.showBoard();
    QCOMPARE(box.cellAt(QPoint(122, 31)), (std::optional<Cell>{Cell{1, 1}}));
    QCOMPARE(box.cellAt(QPoint(123, 31)), (std::optional<Cell>{Cell{2, 1}}));
    QCOMPARE(box.cellAt(QPoint(587, 588)), (std::optional<Cell>{Cell{6, 6}}));
    QCOMPARE(box.cellAt(QPoint(29, 40)), std::optional<Cell>{});

    board = boardOfSize(8);
    QCOMPARE(box.cellAt(QPoint(587, 588)), (std::optional<Cell>{Cell{6, 6}}));
    box.showBoard();
    // 8 x 8: origin (33, 34), edge 69, so the grid ends at 584, 585.
    QCOMPARE(box.cellAt(QPoint(584, 585)), (std::optional<Cell>{Cell{8, 8}}));
    QCOMPARE(box.cellAt(QPoint(587, 588)), std::optional<Cell>{});
    QCOMPARE(box.cellAt(QPoint(32, 40)), std::optional<Cell>{});
}

// A press of any button, a double click's second one too, is the cell under it, or
// none beside the grid: what the controller takes.
void PaintBoxTest::aPressIsTheCellUnderIt()
{
    const Board board = boardOfSize(6);
    TPaintBox box(board);
    box.resize(WindowPaintWidth, WindowPaintHeight);
    box.showBoard();
    QSignalSpy pressed(&box, &TPaintBox::pressed);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(123, 31));
    QTest::mousePress(&box, Qt::RightButton, {}, QPoint(587, 588));
    QTest::mousePress(&box, Qt::MiddleButton, {}, QPoint(29, 40));
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(123, 31), box.mapToGlobal(QPointF(123, 31)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &second);
    const QList<std::optional<Cell>> expected = {Cell{2, 1}, Cell{6, 6}, std::nullopt, Cell{2, 1}};
    QList<std::optional<Cell>> cells;
    for (const QList<QVariant>& signal : pressed)
        cells.append(signal.at(0).value<std::optional<Cell>>());
    QCOMPARE(cells, expected);
}

void PaintBoxTest::onlyTheChangeReachesTheScreen()
{
    Board board = boardOfSize(6);
    TPaintBox box(board);
    box.resize(WindowPaintWidth, WindowPaintHeight);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    PaintLog log(box);
    const QRegion whole(box.rect());

    box.showBoard();
    QCOMPARE(log.regions, QList<QRegion>{whole});

    // Cell (3, 2) of 6 x 6: left 30 + 2 * 93, top 31 + 93, with both outlines.
    board.Entries[3][2] = 2;
    box.showBoard();
    QCOMPARE(log.regions.last(), QRegion(216, 124, 94, 94));

    // The grid with its frame; the white around it stays.
    board.ShowCorrect = true;
    box.showBoard();
    QCOMPARE(log.regions.last(), QRegion(28, 29, 563, 563));

    // A box of another size than the last showing's shows all of it.
    box.resize(500, 500);
    log.regions.clear();
    board.Entries[3][2] = 3;
    box.showBoard();
    QCOMPARE(log.regions.last(), QRegion(box.rect()));
}

QTEST_MAIN(PaintBoxTest)
#include "paint_box_test.moc"
