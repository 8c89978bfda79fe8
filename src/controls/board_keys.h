// Keyboard play on the board: the cursor, and the keys that move it or change its cell.
#pragma once

#include <QObject>
#include <QPointer>

#include <optional>

#include "game/board.h"
#include "game/board_cursor.h"

class QKeyEvent;

namespace quimbel {

class GameController;
class TPaintBox;

// What a reading key asks to hear of the board around the cursor.
enum class BoardReading { Region, Walls, Row, Column, Progress };

// What a key does on the board.
struct BoardKey {
    enum class Kind { Step, Digit, Raise, Read, Hint };
    Kind kind = Kind::Step;
    CursorStep step = CursorStep::Left;
    int digit = 0;  // for Digit: 0 empties the cell
    BoardReading reading = BoardReading::Region;  // for Read
};

// The board's action for a key: arrows and Home/End step, 0-9 (main keys or
// keypad) set a digit, Backspace and Delete empty the cell, Space raises it,
// the letters G, W, Z, S and L read the cursor's region, walls, row, column
// and what is left, and H gives a hint. Nothing for keys held with Ctrl, Alt
// or Meta, which go on to the window.
std::optional<BoardKey> boardKeyFor(int key, Qt::KeyboardModifiers modifiers);

// Sits on the board's paint box: takes its keys and focus changes, keeps the
// cursor and has the box mark it, and plays through the controller.
class BoardKeys : public QObject {
    Q_OBJECT

public:
    BoardKeys(TPaintBox& box, GameController& controller);

    static BoardKeys* of(const QWidget& box);

    TPaintBox& box() const { return *box_; }
    GameController& controller() const { return controller_; }
    Cell cursor() const { return cursor_; }
    // The cursor is shown, and is the board's focused cell, only while the
    // board has the keyboard focus.
    bool showsCursor() const;
    // Moves the cursor to an on-board cell, and takes the focus for the board
    // when asked (an assistive tool's focus action).
    void moveCursor(Cell cell, bool takeFocus = false);
    // As a click on the cell: raise the digit of an open cell.
    void press(Cell cell);
    // Sets the digit of cell; a given or a digit above MaxDigit is refused
    // with a beep, as the size selector refuses keys.
    void enter(Cell cell, int digit);
    // "Hilfe geben" from the board: the cursor goes to the cell it filled.
    void hint();

signals:
    // The cursor went to another cell.
    void cursorMoved();
    // A step was asked from cell: it moved the cursor, or found the edge.
    void stepped(quimbel::Cell from, quimbel::CursorStep step);
    // A reading key was pressed.
    void readingAsked(quimbel::BoardReading reading);
    // A hint asked from the board filled no cell.
    void hintRefused();
    // The board took the keyboard focus; Qt tells tools of the board's own
    // focus after this, so listeners that speak of the cell should queue.
    void focusEntered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(const QKeyEvent& key);
    void markCursor();
    const Board& board() const;

    QPointer<TPaintBox> box_;
    GameController& controller_;
    Cell cursor_;
};

}  // namespace quimbel
