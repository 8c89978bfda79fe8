// What the board_view tests share: the main window's paint area, the board colours as pixels, plain boards.
#pragma once

#include <QColor>
#include <QTest>

#include "game/board.h"


namespace quimbel::board_view_test {

// The size of the main window's paint area, the one size the game draws at
// (the window tests check the real paint box against its layout).
inline constexpr int WindowPaintWidth = 618;
inline constexpr int WindowPaintHeight = 631;

// The board's colours as the QRgb values QImage::pixel returns, stated here
// rather than taken from the palette, so that a wrong palette shows.
inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb Grey = qRgb(128, 128, 128);
inline constexpr QRgb Blue = qRgb(0, 0, 255);
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb Yellow = qRgb(255, 255, 0);
inline constexpr QRgb Navy = qRgb(0, 0, 128);

// An n x n board with a solution and nothing else: no givens, entries or walls.
inline Board boardOfSize(int n)
{
    Board board;
    board.BoardSize = n;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            board.Solution[x][y] = (x + y) % 4 + 1;
    return board;
}

// Rows of an int column "n": board sizes that are no board to draw.
inline void addSizesOfNoBoard()
{
    QTest::addColumn<int>("n");
    QTest::newRow("none dealt") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("beyond the grids") << 11;
}

}  // namespace quimbel::board_view_test
