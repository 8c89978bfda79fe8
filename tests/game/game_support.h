// Hand-made boards for the game tests: walls drawn from a map of region marks.
#pragma once

#include <QMetaType>
#include <optional>
#include <QString>
#include <QStringList>

#include "game/board.h"
#include "game/board_cursor.h"

namespace quimbel::game_test {

// The first cell, row by row, that holds a given (or, with given false, that is open);
// (0, 0) where there is none.
inline Cell firstCell(const Board& board, bool given)
{
    for (int y = 1; y <= board.BoardSize; ++y)
        for (int x = 1; x <= board.BoardSize; ++x)
            if (isGiven(board, {x, y}) == given)
                return {x, y};
    return {0, 0};
}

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

// Marks chosen so that their order is not the letters' order: x is A, y is B,
// z is C, w is D and v is E.
inline const QStringList FourByFour = {
    QStringLiteral("xxyy"),
    QStringLiteral("xzzy"),
    QStringLiteral("wzvy"),
    QStringLiteral("wwvv"),
};

// Fills Entries (and Givens) from rows of marks, one per cell: "." empty,
// "1" to "9" an entry, "a" to "i" a given 1 to 9.
inline void fillCells(Board& board, const QStringList& rows)
{
    for (int y = 1; y <= int(rows.size()); ++y)
        for (int x = 1; x <= int(rows[y - 1].size()); ++x) {
            const char mark = rows[y - 1][x - 1].toLatin1();
            const bool given = mark >= 'a' && mark <= 'i';
            const int digit = given ? mark - 'a' + 1 : (mark >= '1' && mark <= '9' ? mark - '0' : 0);
            board.Entries[x][y] = digit;
            board.Givens[x][y] = given ? digit : 0;
        }
}

// A cursor from a table of cases, where (0, 0) stands for a board without the focus.
inline std::optional<Cell> cursorOrNone(Cell cell)
{
    return cell == Cell{0, 0} ? std::nullopt : std::optional<Cell>(cell);
}

}  // namespace quimbel::game_test

// For tables of cursor steps.
Q_DECLARE_METATYPE(quimbel::CursorStep)
