// The real game window, shown headless, with a count of the paint events its board gets.
#include "shown_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>

#include "board_view/geometry.h"
#include "controls/paint_box.h"
#include "controls/spin_edit.h"

namespace quimbel::bench {

bool PaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    // Only counts; the base class returns false, so the event still reaches the board and it
    // paints as usual.
    if (event->type() == QEvent::Paint)
        ++paints;
    return QObject::eventFilter(watched, event);
}

ShownWindow::ShownWindow(int size)
{
    box = window.findChild<TPaintBox*>(QStringLiteral("PBox1"));
    newGame = window.findChild<QPushButton*>(QStringLiteral("Button1"));
    hint = window.findChild<QPushButton*>(QStringLiteral("D1"));
    auto* selector = window.findChild<TSpinEdit*>(QStringLiteral("SpinEdit1"));
    if (!box || !newGame || !hint || !selector) {
        error_ = "a control is missing";
        return;
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        error_ = "the window was not exposed";
        return;
    }
    if (selector->value() != size)
        selector->setValue(size);
    // Handles what showing and dealing left pending before the counter goes on, so those paints
    // stay out of the count.
    QCoreApplication::processEvents();
    if (window.board().BoardSize != size)
        error_ = "no board of size " + std::to_string(size);
    box->installEventFilter(&counter);
}

// Needs a window that came up without error, since box is read unchecked. A cell holding an entry
// still counts as open. The point is in box coordinates and holds only until the box is resized.
QPoint ShownWindow::firstOpenCell() const
{
    const Board& board = window.board();
    const Layout layout = computeLayout(box->width(), box->height(), board.BoardSize);
    for (int x = 1; x <= board.BoardSize; ++x)
        for (int y = 1; y <= board.BoardSize; ++y)
            if (board.Givens[x][y] == 0)
                return cellRect(layout, x, y).center();
    return {-1, -1};
}

// Wrong entries count like empty cells: two empty and one wrong give 3 when the rest match the
// solution.
int ShownWindow::cellsToHint() const
{
    const Board& board = window.board();
    int cells = 0;
    for (int x = 1; x <= board.BoardSize; ++x)
        for (int y = 1; y <= board.BoardSize; ++y)
            cells += board.Entries[x][y] != board.Solution[x][y];
    return cells;
}

bool readyOrSkip(benchmark::State& state, const ShownWindow& shown)
{
    if (shown.error().empty())
        return true;
    // This only marks the run as skipped and returns here, so the caller must itself leave the
    // benchmark on false.
    state.SkipWithError(shown.error().c_str());
    return false;
}

}  // namespace quimbel::bench
