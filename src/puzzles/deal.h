// Dealing a puzzle: choose its number, read it into the board, orient it, snapshot the givens.
#pragma once

#include "game/board.h"
#include "game/game.h"
#include "puzzle_logic/catalogue_lines.h"
#include "puzzle_logic/orientation.h"
#include "puzzle_logic/random.h"

#include <cstdint>
#include <optional>

namespace quimbel {

enum class DealResult {
    Dealt,      // a puzzle is on the board; it wants drawing
    NoSection,  // no puzzle of that size; the board and LastPuzzle are as they were
};

// A uniform number from 1 to count, drawn again while it equals last. A section of one
// puzzle deals that puzzle again; waiting for another would never end.
std::int32_t choosePuzzle(std::int32_t count, std::int32_t last, RandomSource& random);

// Three independent even chances, drawn in TransformOrder.
Orientation chooseOrientation(RandomSource& random);

// Deals a random puzzle of size n other than board.LastPuzzle (where the section has more
// than one): choosePuzzle, readPuzzle, chooseOrientation, orientedPuzzle, placePuzzle, then
// the snapshot of the givens.
DealResult dealPuzzle(Board& board, const Catalogue& catalogue, std::int32_t n,
                      RandomSource& random);

// The game's dealer: dealPuzzle on a copy of the current board, handed over with the new
// board's regions; none where there is no puzzle of size n.
std::optional<DealtBoard> dealBoard(Board current, const Catalogue& catalogue, std::int32_t n,
                                    RandomSource& random);

}  // namespace quimbel
