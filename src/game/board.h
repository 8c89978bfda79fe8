// The game board: its grids, the puzzle's number and the highlight switch.
#pragma once

#include <array>
#include <cstdint>

#include "game/cell.h"
#include "puzzle_logic/format.h"

namespace quimbel {

// Every grid is 11 x 11 so that sizes up to 10 fit; cells use indices 1..N.
inline constexpr int GridDim = 11;
inline constexpr int MaxBoardSize = GridDim - 1;

using Grid = std::array<std::array<std::int32_t, GridDim>, GridDim>;

// A size a dealt board can have: 1..MaxBoardSize cells a side, which the grids hold.
inline constexpr bool isBoardSize(std::int32_t n)
{
    return n >= 1 && n <= MaxBoardSize;
}

struct Board {
    std::int32_t BoardSize = 0;

    Grid Solution{};   // [column][row]
    Grid Givens{};     // [column][row]; 0 = open cell
    Grid Entries{};    // [column][row]; 0 = empty
    Grid WallRight{};  // [row][column]; the catalogue lists vertical walls row by row
    Grid WallBelow{};  // [column][row]

    std::int32_t LastPuzzle = 0;   // the number dealt last within its section; the game starts at -1, none
    bool ShowCorrect = false;      // "korrekte Einträge"

    // A puzzle is on the board: a size the grids can hold. Before the first deal there is none.
    bool dealt() const { return isBoardSize(BoardSize); }

    // Zeroes the five grids; the other values stay.
    void clear();
    // Copies Entries into Givens.
    void snapshotGivens();

    // Every grid read by cell, whatever its index order.
    std::int32_t entry(Cell cell) const { return Entries[cell.x][cell.y]; }
    std::int32_t solution(Cell cell) const { return Solution[cell.x][cell.y]; }
    std::int32_t given(Cell cell) const { return Givens[cell.x][cell.y]; }
    bool wallRight(Cell cell) const { return WallRight[cell.y][cell.x] != 0; }
    bool wallBelow(Cell cell) const { return WallBelow[cell.x][cell.y] != 0; }

    friend bool operator==(const Board&, const Board&) = default;
};

// A cell of the dealt board: 1..BoardSize both ways, on a board the grids can hold.
inline bool onBoard(const Board& board, Cell cell)
{
    return board.dealt() && onBoard(cell, board.BoardSize);
}

// A given is a cell the player may not change; it shows in blue.
inline bool isGiven(const Board& board, Cell cell)
{
    return board.given(cell) != 0;
}

// An entry that agrees with the solution: what the yellow highlight marks.
inline bool isCorrect(const Board& board, Cell cell)
{
    const std::int32_t v = board.entry(cell);
    return v > 0 && v == board.solution(cell);
}

}  // namespace quimbel
