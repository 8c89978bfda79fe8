// Which part of the paint area a change of the board touches: its cells, or all of it.
#include <QRegion>
#include <QTest>

#include "board_view/geometry.h"
#include "board_view/picture_change.h"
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

enum class Change { None, Entry, TwoEntries, Given, Solution, Highlight, Wall, Size, Unseen };

}  // namespace

class PictureChangeTest : public QObject {
    Q_OBJECT

private slots:
    void changedArea_data();
    void changedArea();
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
    QTest::newRow("a solution digit") << Change::Solution << QRegion(cell32);
    QTest::newRow("the highlight switch") << Change::Highlight << whole;
    QTest::newRow("a wall") << Change::Wall << whole;
    QTest::newRow("the size") << Change::Size << whole;
    QTest::newRow("a cell beyond the board") << Change::Unseen << QRegion();
}

void PictureChangeTest::changedArea()
{
    QFETCH(Change, change);
    QFETCH(QRegion, area);
    const Board shown = sixBySix();
    Board now = shown;
    switch (change) {
    case Change::None: break;
    case Change::Entry: now.Entries[3][2] = 2; break;
    case Change::TwoEntries: now.Entries[3][2] = 2; now.Entries[6][6] = 1; break;
    case Change::Given: now.Givens[3][2] = 4; break;
    case Change::Solution: now.Solution[3][2] = 9; break;
    case Change::Highlight: now.ShowCorrect = true; break;
    case Change::Wall: now.WallBelow[4][5] = 1; break;
    case Change::Size: now.BoardSize = 7; break;
    case Change::Unseen: now.Entries[7][7] = 3; break;
    }
    const quimbel::Layout layout = quimbel::computeLayout(Width, Height, now.BoardSize);
    QCOMPARE(quimbel::changedArea(shown, now, layout, Width, Height), area);
}

QTEST_MAIN(PictureChangeTest)
#include "picture_change_test.moc"
