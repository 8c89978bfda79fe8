// What assistive tools hear of the board: its new tables, its changed cells, refusals, readings and the cursor's cell as the focus.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

#include "controls/board_keys.h"
#include "game/change.h"
#include "game/enter_digit.h"

class QWidget;

namespace quimbel {

class GameController;
class SpokenNews;

// Sits on the board's paint box beside its keys, and listens to the controller.
class BoardAnnouncer : public QObject {
    Q_OBJECT

public:
    BoardAnnouncer(BoardKeys& keys, GameController& controller);

    static BoardAnnouncer* of(const QWidget& box);

    BoardKeys& keys() const { return keys_; }
    const GameController& controller() const { return controller_; }
    // How many new boards the table has had: a cell of an earlier one is gone.
    int deals() const { return deals_; }

    // The spoken names, of the board as it is: the cursor's cell, while the
    // board has the focus, in full, every other cell brief.
    QString cellName(Cell cell) const;
    QString cellContent(Cell cell) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void boardChanged(const Change& change);
    void speakRefusal(Cell cell, Refusal why);
    void speakEdge(Cell from, CursorStep step);
    void speakReading(BoardReading reading);
    void speakHintRefusal();
    void announceChangedNames(const Change& change);
    void announceCursor();
    void announceFocus() const;
    std::optional<Cell> shownCursor() const;
    QWidget* box() const;

    BoardKeys& keys_;
    const GameController& controller_;
    SpokenNews* news_;
    int deals_ = 0;
    QStringList announcedNames_;  // the cells' names as assistive tools last heard them
    QList<int> announcedValues_;  // and their digits
};

}  // namespace quimbel
