// One catalogue puzzle as the tool works on it: walls, solution and givens, 0-based.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quimbel::tools {

// Rows and columns are single characters in the file, so no size can exceed 9.
inline constexpr int MaxPuzzleSize = 9;
inline constexpr int MaxCells = MaxPuzzleSize * MaxPuzzleSize;

struct Given {
    int column = 0;  // 0-based
    int row = 0;     // 0-based
    int digit = 0;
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

}  // namespace quimbel::tools
