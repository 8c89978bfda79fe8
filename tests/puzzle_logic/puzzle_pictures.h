// Puzzles drawn as pictures, the one fixture notation of the puzzle, game and tool tests.
#pragma once

#include "puzzle_logic/orientation.h"
#include "puzzle_logic/puzzle.h"

#include <QMetaType>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace quimbel::testing {

// Givens as catalogue lines, "34=3": column 3, row 4, digit 3.
inline std::vector<Given> drawnGivens(const QStringList& lines)
{
    std::vector<Given> givens;
    for (const QString& line : lines) {
        const std::optional<Given> given = givenFromText(line.toStdString());
        if (!given)
            qFatal("not a given: %s", qPrintable(line));
        givens.push_back(*given);
    }
    return givens;
}

// Cells with the same letter, side by side, share a region; a wall runs wherever the letters
// of two neighbours differ. The solution rows are digits, top row first; givens read "34=3".
inline Puzzle drawnPuzzle(const QStringList& picture, const QStringList& solution = {},
                          const QStringList& givens = {})
{
    Puzzle puzzle;
    const int n = static_cast<int>(picture.size());
    puzzle.size = n;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            if (column + 1 < n)
                puzzle.wallRight[row][column] = picture[row][column] != picture[row][column + 1];
            if (row + 1 < n)
                puzzle.wallBelow[column][row] = picture[row][column] != picture[row + 1][column];
            if (!solution.isEmpty())
                puzzle.solution[row][column] =
                    static_cast<std::uint8_t>(solution[row][column].digitValue());
        }
    puzzle.givens = drawnGivens(givens);
    return puzzle;
}

// The 5 x 5 puzzle of the catalogue, as its table of regions shows it.
inline Puzzle drawn5x5()
{
    return drawnPuzzle({"AABCC", "DABBE", "DABEE", "DDFGG", "HFFFI"},
                       {"23412", "41231", "34123", "21312", "12141"}, {"34=3", "52=1"});
}

// The first way in which two puzzles differ, size, walls, solution and givens (in any order)
// compared; empty when they are the same.
inline QString puzzleDifference(const Puzzle& actual, const Puzzle& expected)
{
    if (actual.size != expected.size)
        return QString("size is %1, expected %2").arg(actual.size).arg(expected.size);
    for (int row = 0; row < MaxPuzzleSize; ++row)
        for (int column = 0; column < MaxPuzzleSize; ++column) {
            const QString at = QString(" at column %1, row %2 (from 0)").arg(column).arg(row);
            if (actual.wallRight[row][column] != expected.wallRight[row][column])
                return "wall right" + at;
            if (actual.wallBelow[column][row] != expected.wallBelow[column][row])
                return "wall below" + at;
            if (actual.solution[row][column] != expected.solution[row][column])
                return QString("solution %1, expected %2").arg(actual.solution[row][column])
                           .arg(expected.solution[row][column]) + at;
        }
    QStringList actualGivens, expectedGivens;
    for (const Given& given : actual.givens)
        actualGivens << QString::fromStdString(givenText(given));
    for (const Given& given : expected.givens)
        expectedGivens << QString::fromStdString(givenText(given));
    actualGivens.sort();
    expectedGivens.sort();
    if (actualGivens != expectedGivens)
        return QString("givens %1, expected %2").arg(actualGivens.join(' '), expectedGivens.join(' '));
    return {};
}

// "as stored", "transposed, rows flipped", ...
inline QString describe(Orientation orientation)
{
    QStringList parts;
    if (orientation.transpose)
        parts << "transposed";
    if (orientation.flipRows)
        parts << "rows flipped";
    if (orientation.flipColumns)
        parts << "columns flipped";
    return parts.isEmpty() ? QString("as stored") : parts.join(", ");
}

}  // namespace quimbel::testing

Q_DECLARE_METATYPE(quimbel::Orientation)
