// The game a player plays: the board, the random source and the catalogue, and the player's operations on them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/board.h"
#include "game/board_regions.h"
#include "game/change.h"
#include "game/enter_digit.h"
#include "puzzle_logic/catalogue_lines.h"
#include "puzzle_logic/random.h"

namespace quimbel {

// A new puzzle as dealing hands it over: the board and its regions.
struct DealtBoard {
    Board board;
    BoardRegions regions;
};

// Deals a puzzle of size n onto a copy of the current board (whose LastPuzzle it avoids
// and whose other values it keeps); none where the catalogue has no puzzle of that size.
using Dealer = std::optional<DealtBoard> (*)(Board current, const Catalogue& catalogue,
                                             std::int32_t n, RandomSource& random);

// Everything an undo brings back: the board with its entries, size, LastPuzzle and
// highlight switch, and the regions of its deal, which the states of one deal share.
struct GameState {
    Board board;
    std::shared_ptr<const BoardRegions> regions = std::make_shared<const BoardRegions>();
};

class Game {
public:
    // The catalogue must outlive the game.
    Game(const Catalogue& catalogue, Dealer dealer, RandomSource::result_type seed);

    const Board& board() const { return state_.board; }
    const BoardRegions& regions() const { return *state_.regions; }
    const GameState& state() const { return state_; }
    // Puts an earlier state back whole; the random source goes on where it is.
    void restore(const GameState& state) { state_ = state; }
    void seed(RandomSource::result_type seed) { random_.seed(seed); }

    // The player's operations; each says what it changed.
    // A click on cell: raise its digit, past MaxDigit to empty; givens stay.
    Change cycle(Cell cell);
    // A chosen digit into an open cell, 0 to empty it; refused as refusalOf says.
    Change setDigit(Cell cell, std::int32_t digit);
    Refusal refusalOf(Cell cell, std::int32_t digit) const;
    // "Hilfe geben": one random empty or wrong cell filled, while two or more are left.
    Change hint();
    // "Neues Spiel": another puzzle of size n than the one dealt last.
    Change newGame(std::int32_t n);
    // The size selector changed: any puzzle of size n, the one dealt last included.
    Change changeSize(std::int32_t n);
    // "korrekte Einträge".
    Change showCorrect(bool on);

    bool solved() const;

private:
    Change deal(Board from, std::int32_t n);

    const Catalogue* catalogue_;
    Dealer dealer_;
    RandomSource random_;
    GameState state_;
};

}  // namespace quimbel
