// The real game window, shown headless, with a count of the paint events its board gets.
#pragma once

#include <benchmark/benchmark.h>

#include <QObject>
#include <QPoint>

#include <string>

#include "uquimbel.h"

class QPushButton;

namespace quimbel {
class TPaintBox;
}

namespace quimbel::bench {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class ShownWindow {
public:
    // Shows the window and, for a size other than the first, deals at that size.
    explicit ShownWindow(int size);

    // Empty when the window is ready, else what went wrong.
    const std::string& error() const { return error_; }

    Tfquimbel window;
    TPaintBox* box = nullptr;
    QPushButton* newGame = nullptr;
    QPushButton* hint = nullptr;
    PaintCounter counter;

    // Centre of the first open cell in column order (the board has one after a deal).
    QPoint firstOpenCell() const;
    // How many cells a hint could still fill; it fills one only while two are left.
    int cellsToHint() const;

private:
    std::string error_;
};

// False, with the benchmark skipped and the reason given, unless the window is ready.
bool readyOrSkip(benchmark::State& state, const ShownWindow& shown);

}  // namespace quimbel::bench
