// Dealing a puzzle from the catalogue into the board, in a random orientation.
#pragma once

#include "game/board.h"
#include "game/random.h"
#include "puzzles/catalogue.h"

namespace quimbel {

enum class DealResult {
    Dealt,      // a puzzle is on the board; it wants drawing
    Busy,       // another deal was running; nothing changed
    NoSection,  // no puzzle of that size; the board and LastPuzzle are as they were
};

// Deals a random puzzle of size n other than board.LastPuzzle (where the
// section has more than one), reads it, orients it and snapshots the givens.
DealResult dealPuzzle(Board& board, const Catalogue& catalogue, std::int32_t n,
                      RandomSource& random);

// The orientation transforms; each works on N = board.BoardSize in place.
void TransposeBoard(Board& board);  // exchange columns and rows
void FlipRows(Board& board);        // mirror top to bottom
void FlipColumns(Board& board);     // mirror left to right

}  // namespace quimbel
