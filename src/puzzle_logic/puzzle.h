// One catalogue puzzle as a value: walls, solution and givens, rows and columns from 0.
// It is the one decoded form of a puzzle: the game, the tool and the tests all read into it.
#pragma once

#include "puzzle_logic/format.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quimbel {

inline constexpr int MaxCells = MaxPuzzleSize * MaxPuzzleSize;

struct Given {
    int column = 0;
    int row = 0;
    int digit = 0;
    bool operator==(const Given&) const = default;
};

struct Puzzle {
    int size = 0;
    int number = 0;
    // wallRight[row][column]: a wall between this column and the next.
    std::array<std::array<bool, MaxPuzzleSize>, MaxPuzzleSize> wallRight{};
    // wallBelow[column][row]: a wall between this row and the next.
    std::array<std::array<bool, MaxPuzzleSize>, MaxPuzzleSize> wallBelow{};
    // solution[row][column]
    std::array<std::array<std::uint8_t, MaxPuzzleSize>, MaxPuzzleSize> solution{};
    std::vector<Given> givens;
};

inline int cellIndex(int size, int row, int column) { return row * size + column; }

// The given as its catalogue line: column, row, '=' and digit, as in "34=3".
inline std::string givenText(const Given& given)
{
    std::string line(GivenLength, '=');
    line[GivenColumnAt] = static_cast<char>('1' + given.column);
    line[GivenRowAt] = static_cast<char>('1' + given.row);
    line[GivenDigitAt] = static_cast<char>('0' + given.digit);
    return line;
}

// The given that a catalogue line names, or none when its column, row or digit is not a digit
// character; column and row come out from 0, so a 0 in the line gives -1.
inline std::optional<Given> givenFromText(std::string_view line)
{
    if (line.size() < GivenLength)
        return std::nullopt;
    const int column = digitValue(line[GivenColumnAt]);
    const int row = digitValue(line[GivenRowAt]);
    const int digit = digitValue(line[GivenDigitAt]);
    if (column < 0 || row < 0 || digit < 0)
        return std::nullopt;
    return Given{column - 1, row - 1, digit};
}

}  // namespace quimbel
