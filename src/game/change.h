// What an operation, an undo or a redo changed on the board, so that views redo only that.
#pragma once

#include "game/board.h"

namespace quimbel {

struct Change {
    enum class Kind {
        Nothing,    // the board is as it was
        Cell,       // one cell's entry
        Highlight,  // the "korrekte Einträge" switch
        Board,      // a new puzzle, or more than one cell
    };
    Kind kind = Kind::Nothing;
    Cell cell{};            // for Kind::Cell
    bool restored = false;  // by an undo or a redo, not by play
    bool byHint = false;    // the cell a hint filled
    bool undone = false;    // restored by an undo, not a redo

    friend bool operator==(const Change&, const Change&) = default;
};

// The change that turns board before into board after.
Change changeBetween(const Board& before, const Board& after);

}  // namespace quimbel
