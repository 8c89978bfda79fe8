// The one game board: its grids and the game values the handlers share.
#pragma once

#include <array>
#include <cstdint>

namespace quimbel {

// Every grid is 11 x 11 so that sizes up to 10 fit; cells use indices 1..N.
inline constexpr int GridDim = 11;
inline constexpr int MaxBoardSize = GridDim - 1;

using Grid = std::array<std::array<std::int32_t, GridDim>, GridDim>;

struct Board {
    std::int32_t BoardSize = 0;

    Grid Solution{};   // [column][row]
    Grid Givens{};     // [column][row]; 0 = open cell
    Grid Entries{};    // [column][row]; 0 = empty
    Grid WallRight{};  // [row][column]; the catalogue lists vertical walls row by row
    Grid WallBelow{};  // [column][row]

    std::int32_t LastPuzzle = 0;  // the window sets -1 when it is created
    bool Busy = false;
    bool ShowCorrect = false;
    std::int32_t CellSize = 80;   // pixels, replaced by every drawing
    std::int32_t DigitSize = 34;  // points, replaced by every drawing

    // Zeroes the five grids; the shared values stay.
    void clear();
    // Copies Entries into Givens.
    void snapshotGivens();
};

// The largest digit a click can put into a cell at size n: the largest digit
// any catalogue solution holds at that size, which is the cell count of its
// largest region (4 at sizes 5 and 6, 5 at 7, 7 at 8, n - 1 beyond). Higher digits could
// never be right, so the click cycle skips them and stays short.
std::int32_t MaxDigit(std::int32_t n);

}  // namespace quimbel
