// A dealt board as an undo keeps it: which puzzle in which orientation, and what the player made of it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/board.h"
#include "puzzle_logic/orientation.h"

namespace quimbel {

// Which puzzle a deal put on the board: its size, its number in that size's section and
// its orientation. Dealing it again gives the same walls, solution and givens.
struct DealKey {
    std::int32_t size = 0;
    std::int32_t number = 0;
    Orientation orientation;

    friend bool operator==(const DealKey&, const DealKey&) = default;
};

// A few bytes a cell of the used N x N instead of the board's five 11 x 11 grids: a full
// history of deals stays small.
struct BoardRecord {
    DealKey puzzle;
    std::int32_t lastPuzzle = -1;
    bool showCorrect = false;
    std::vector<std::int8_t> entries;  // the N x N cells in reading order

    friend bool operator==(const BoardRecord&, const BoardRecord&) = default;
};

// The record of a board on which the puzzle key names is dealt.
BoardRecord recordOf(const Board& board, const DealKey& puzzle);

// Puts the record's entries, LastPuzzle and switch on a board that holds its puzzle.
void putRecord(Board& board, const BoardRecord& record);

}  // namespace quimbel
