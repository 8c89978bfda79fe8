// The game a player plays: the board, the random source and the catalogue, and the player's operations on them.
#pragma once

#include <cstdint>
#include <optional>

#include "game/board.h"
#include "game/board_record.h"
#include "game/change.h"
#include "game/enter_digit.h"
#include "puzzle_logic/catalogue_lines.h"
#include "puzzle_logic/random.h"
#include "puzzle_logic/regions.h"

namespace quimbel {

// A puzzle as dealing hands it over: the board, the regions of its oriented puzzle and
// which puzzle it is.
struct DealtBoard {
    Board board;
    Regions regions;
    DealKey key;
};

// How the game deals; each deals onto a copy of the current board, whose other values
// (LastPuzzle, the switch) it keeps.
struct Dealing {
    // A puzzle of size n other than the board's LastPuzzle; none where the catalogue
    // has no puzzle of that size.
    std::optional<DealtBoard> (*deal)(Board current, const Catalogue& catalogue, std::int32_t n,
                                      RandomSource& random);
    // The puzzle key names, as it was dealt: what an undo of a deal brings back.
    std::optional<DealtBoard> (*again)(Board current, const Catalogue& catalogue, const DealKey& key);
};

class Game {
public:
    // The catalogue must outlive the game.
    Game(const Catalogue& catalogue, Dealing dealing, RandomSource::result_type seed);

    const Board& board() const { return board_; }
    // The regions of the puzzle dealt, numbered in reading order of their first cell.
    const Regions& regions() const { return regions_; }
    void seed(RandomSource::result_type seed) { random_.seed(seed); }

    // The player's operations; each says what it changed.
    // A click on cell: raise its digit, past MaxDigit to empty; givens stay.
    Change cycle(Cell cell);
    // A chosen digit into an open cell, 0 to empty it; why it was refused, if it was.
    Change setDigit(Cell cell, std::int32_t digit, Refusal& why);
    // "Hilfe geben": one random empty or wrong cell filled, while two or more are left.
    Change hint();
    // "Neues Spiel": another puzzle of size n than the one dealt last.
    Change newGame(std::int32_t n);
    // The size selector changed: any puzzle of size n, the one dealt last included.
    Change changeSize(std::int32_t n);
    // "korrekte Einträge".
    Change showCorrect(bool on);

    // Takes a change this game made back, or brings it again; says what that changed.
    // The random source goes on where it is.
    Change undo(const Change& change);
    Change redo(const Change& change);

    bool solved() const;

private:
    Change cellChange(Cell cell, std::int32_t before, std::int32_t after, bool byHint = false) const;
    Change deal(std::int32_t n, const BoardRecord& before);
    void take(const DealtBoard& dealt);
    Change putBack(const Change& change, bool forward);

    const Catalogue* catalogue_;
    Dealing dealing_;
    RandomSource random_;
    Board board_;
    Regions regions_;
    DealKey key_;
};

}  // namespace quimbel
