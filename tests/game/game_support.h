// Hand-made boards for the game tests: walls drawn from a map of region marks.
#pragma once

#include <QString>
#include <QStringList>

#include "game/board.h"

namespace quimbel::game_test {

// A board whose rows are the map's lines, one mark per cell: a wall runs
// between neighbours with different marks. Solution digits are 1 + (x + y) % 3,
// nothing is given or entered.
inline Board boardFromMap(const QStringList& rows)
{
    Board board;
    const int n = int(rows.size());
    board.BoardSize = n;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            const QChar mark = rows[y - 1][x - 1];
            board.Solution[x][y] = 1 + (x + y) % 3;
            if (x < n)
                board.WallRight[y][x] = mark != rows[y - 1][x] ? 1 : 0;
            if (y < n)
                board.WallBelow[x][y] = mark != rows[y][x - 1] ? 1 : 0;
        }
    return board;
}

}  // namespace quimbel::game_test
