// Keyboard play on the board: the cursor, the keys that move it or change its
// cell, and the news assistive tools hear about the board.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

#include "game/board.h"
#include "game/board_cursor.h"
#include "game/cell_names.h"

class QKeyEvent;

namespace quimbel {

class TPaintBox;

// What a key does on the board.
struct BoardKey {
    enum class Kind { Step, Digit, Raise };
    Kind kind = Kind::Step;
    CursorStep step = CursorStep::Left;
    int digit = 0;  // for Digit: 0 empties the cell
};

// The board's action for a key: arrows and Home/End step, 0-9 (main keys or
// keypad) set a digit, Backspace and Delete empty the cell, Space raises it.
// Nothing for keys held with Ctrl, Alt or Meta, which go on to the window.
std::optional<BoardKey> boardKeyFor(int key, Qt::KeyboardModifiers modifiers);

// Sits on the board's paint box: takes its keys and focus changes, keeps the
// cursor and has the box mark it, and asks the window to change a cell
// through its signals. The board itself stays the window's; this only reads it.
class BoardKeys : public QObject {
    Q_OBJECT

public:
    BoardKeys(TPaintBox& box, const Board& state);

    static BoardKeys* of(const QWidget& box);

    TPaintBox& box() const { return *box_; }
    const Board& board() const { return board_; }
    BoardCursor cursor() const { return cursor_; }
    // The cursor is shown, and is the board's focused cell, only while the
    // board has the keyboard focus.
    bool showsCursor() const;
    // Moves the cursor to an on-board cell, and takes the focus for the board
    // when asked (an assistive tool's focus action).
    void moveCursor(BoardCursor cell, bool takeFocus = false);
    // As a click on the cell: raise the digit of an open cell.
    void press(BoardCursor cell);
    // Sets the digit of cell; a given or a digit above MaxDigit is refused
    // with a beep, as the size selector refuses keys.
    void enter(BoardCursor cell, int digit);

    // A new puzzle is on the board: cursor back to the top-left cell, and a
    // new table of cells for assistive tools.
    void dealt();
    // How many deals the board has seen: a cell of an earlier one is gone.
    int deals() const { return deals_; }
    // The board was drawn: every cell whose name changed since the last time
    // is announced to assistive tools.
    void drawn();

    // The spoken names, computed for the board of the last deal.
    QString cellName(BoardCursor cell) const;
    QString cellContent(BoardCursor cell) const;

signals:
    void cellPressed(int x, int y);
    void digitEntered(int x, int y, int digit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(const QKeyEvent& key);
    void announceFocus() const;
    void markCursor();
    int childIndex(BoardCursor cell) const;

    QPointer<TPaintBox> box_;
    const Board& board_;
    BoardCursor cursor_;
    BoardRegions regions_;      // of the last deal
    int deals_ = 0;
    QStringList announcedNames_;  // the cells' names as assistive tools last heard them
};

}  // namespace quimbel
