// The board's paint area: lays the board out, draws it and keeps a record of what is on screen.
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <optional>

#include "board_view/geometry.h"
#include "game/board.h"

namespace quimbel {

class TPaintBox : public QWidget {
    Q_OBJECT

public:
    // Shows board, which must outlive the box.
    explicit TPaintBox(const Board& board, QWidget* parent = nullptr);

    // Lays the board out for the box as it is now and puts its picture on
    // screen; only the part that changed since the last showing is copied there.
    void showBoard();

    // The cell under a point of the box, by the layout of the last drawing.
    std::optional<Cell> cellAt(QPoint position) const;

    // The layout of the last drawing: where each cell is on screen.
    const Layout& layout() const { return layout_; }

    // The keyboard cursor's cell, marked over the board's picture; none while
    // the board has no keyboard focus, so a mouse player's picture stays as it is.
    void setCursorMark(std::optional<Cell> cell);

signals:
    // A press of any button, and the second press of a double click too: the cell under
    // it, by the layout of the last drawing, or none beside the grid.
    void pressed(std::optional<quimbel::Cell> cell);
    // After every paint of the box, once its picture is in the window's buffer.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The one place the layout is made: for the box's size and the board's
    // size, kept for the hit test.
    void layOut();

    const Board& board_;
    Layout layout_;
    std::int32_t laidOutBoardSize_ = 0;
    bool showing_ = false;  // inside showBoard's repaint, which has its layout already
    Board shown_;           // the board as the last showing put it on screen
    Layout shownLayout_;    // laid out as then
    QSize shownArea_;       // and the box's size then; none before the first
    std::optional<Cell> cursorMark_;
};

}  // namespace quimbel
