// Dealing a puzzle: choose its number, read it, orient it, put it on the board, snapshot the givens.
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

// The game's dealer: a random puzzle of size n other than current.LastPuzzle (where the
// section has more than one): choosePuzzle, readPuzzle, chooseOrientation, orientedPuzzle,
// placePuzzle, then the snapshot of the givens, on a copy of the current board. The regions
// come from the oriented puzzle. None where there is no puzzle of size n.
std::optional<DealtBoard> dealBoard(Board current, const Catalogue& catalogue, std::int32_t n,
                                    RandomSource& random);

// The puzzle key names, read, oriented and placed as dealBoard placed it; none where the
// catalogue has no such puzzle.
std::optional<DealtBoard> dealAgain(Board current, const Catalogue& catalogue, const DealKey& key);

// The game's way of dealing: dealBoard and dealAgain.
inline constexpr Dealing CatalogueDealing{dealBoard, dealAgain};

// dealBoard onto the board itself.
DealResult dealPuzzle(Board& board, const Catalogue& catalogue, std::int32_t n,
                      RandomSource& random);

}  // namespace quimbel
