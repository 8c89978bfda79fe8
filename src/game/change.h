// What an operation, an undo or a redo changed on the board, so that views redo only that
// and an undo takes just that back.
#pragma once

#include <cstdint>
#include <memory>

#include "game/board.h"
#include "game/board_record.h"

namespace quimbel {

// A deal's two boards: the one it replaced and the one it dealt.
struct BoardSwap {
    BoardRecord before;
    BoardRecord after;
};

struct Change {
    enum class Kind {
        Nothing,    // the board is as it was
        Cell,       // one cell's entry
        Highlight,  // the "korrekte Einträge" switch
        Board,      // a new puzzle
    };
    Kind kind = Kind::Nothing;
    Cell cell{};            // for Kind::Cell
    bool restored = false;  // by an undo or a redo, not by play
    bool byHint = false;    // the cell a hint filled
    bool undone = false;    // restored by an undo, not a redo

    // What an undo takes back and a redo brings again.
    std::int8_t entryBefore = 0;  // for Kind::Cell
    std::int8_t entryAfter = 0;
    bool switchedOn = false;       // for Kind::Highlight
    std::int32_t lastPuzzle = -1;  // for both: LastPuzzle then, which a size without
                                   // puzzles may have forgotten since
    // For Kind::Board; none for the first deal, or for a deal that gave the same board again.
    std::shared_ptr<const BoardSwap> boards = nullptr;

    // Whether an undo can take it back: a step of the history.
    bool isStep() const
    {
        return kind == Kind::Cell || kind == Kind::Highlight || (kind == Kind::Board && boards);
    }

    friend bool operator==(const Change&, const Change&) = default;
};

}  // namespace quimbel
