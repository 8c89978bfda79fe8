// Hand-made boards for the game tests: walls drawn from a map of region marks.
#pragma once

#include <QMetaType>
#include <optional>
#include <QString>
#include <QStringList>

#include "game/board.h"
#include "game/board_cursor.h"
#include "puzzle_logic/regions.h"
#include "puzzles/place_puzzle.h"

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

// A puzzle whose rows are the map's lines, one mark per cell: a wall runs
// between neighbours with different marks. Solution digits are 1 + (x + y) % 3
// (x and y from 1), nothing is given.
inline Puzzle puzzleFromMap(const QStringList& rows)
{
    Puzzle puzzle;
    const int n = int(rows.size());
    puzzle.size = n;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            const QChar mark = rows[row][column];
            puzzle.solution[row][column] = std::uint8_t(1 + (column + row + 2) % 3);
            puzzle.wallRight[row][column] = column + 1 < n && mark != rows[row][column + 1];
            puzzle.wallBelow[column][row] = row + 1 < n && mark != rows[row + 1][column];
        }
    return puzzle;
}

// That puzzle on a board, as a deal places it, nothing entered.
inline Board boardFromMap(const QStringList& rows)
{
    Board board;
    placePuzzle(board, puzzleFromMap(rows));
    return board;
}

// Its regions, as a deal finds them.
inline Regions regionsOfMap(const QStringList& rows)
{
    return findRegions(puzzleFromMap(rows));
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
