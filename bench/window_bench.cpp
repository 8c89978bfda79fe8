// Player actions through the real window, each timed until its picture is on the screen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "controls/paint_box.h"
#include "shown_window.h"
#include "display_round_trip.h"

namespace {

using Clock = std::chrono::steady_clock;

// A click on an 8 x 8 board until its new picture is on an X server.
constexpr double ClickTargetMs = 0.8;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs action once per iteration under the clock, until the display server has
// taken the new picture in (under X11). Off the clock, every action
// must have painted the board, then after() checks its effect and tidies up
// (returning what went wrong, if anything) and the event loop runs.
// Returns the time of each action, in seconds.
template <typename Action, typename After>
std::vector<double> timeActions(benchmark::State& state, quimbel::bench::ShownWindow& shown,
                                Action action, After after)
{
    std::vector<double> times;
    for (auto _ : state) {
        const int before = shown.counter.paints;
        const auto start = Clock::now();
        action();
        quimbel::bench::waitForDisplay();
        times.push_back(secondsSince(start));
        state.SetIterationTime(times.back());
        const char* fault = shown.counter.paints == before ? "the board was not painted" : after();
        if (fault) {
            state.SkipWithError(fault);
            break;
        }
        QCoreApplication::processEvents();
    }
    return times;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A press into the paint box raises a cell's digit and repaints synchronously.
void clickCell(benchmark::State& state)
{
    quimbel::bench::ShownWindow shown(int(state.range(0)));
    if (!quimbel::bench::readyOrSkip(state, shown))
        return;
    const QPoint cell = shown.firstOpenCell();
    quimbel::Grid entries = shown.window.board().Entries;
    const std::vector<double> times = timeActions(
        state, shown, [&] { QTest::mousePress(shown.box, Qt::LeftButton, {}, cell); },
        [&]() -> const char* {
            QTest::mouseRelease(shown.box, Qt::LeftButton, {}, cell);
            if (shown.window.board().Entries == entries)
                return "the press changed no cell";
            entries = shown.window.board().Entries;
            return nullptr;
        });
    // What a player sees first: a click on the biggest board under X11.
    if (state.range(0) == 8 && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const double ms = median(times) * 1e3;
        state.SetLabel(std::to_string(ms).substr(0, 5) + " ms median; X11 target <= "
                       + std::to_string(ClickTargetMs).substr(0, 3)
                       + (ms <= ClickTargetMs ? " ms: met" : " ms: MISSED"));
    }
}
BENCHMARK(clickCell)->Arg(6)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

// "Hilfe geben"; once hints run out, a new puzzle is dealt off the clock.
void hint(benchmark::State& state)
{
    quimbel::bench::ShownWindow shown(int(state.range(0)));
    if (!quimbel::bench::readyOrSkip(state, shown))
        return;
    int left = shown.cellsToHint();
    timeActions(
        state, shown, [&] { QTest::mouseClick(shown.hint, Qt::LeftButton); },
        [&]() -> const char* {
            if (shown.cellsToHint() != left - 1)
                return "the hint filled no cell";
            left = shown.cellsToHint();
            if (left < 2) {
                QTest::mouseClick(shown.newGame, Qt::LeftButton);
                left = shown.cellsToHint();
            }
            return nullptr;
        });
}
BENCHMARK(hint)->Arg(6)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

// "Neues Spiel": reading, orienting and drawing another puzzle.
void newGame(benchmark::State& state)
{
    quimbel::bench::ShownWindow shown(int(state.range(0)));
    if (!quimbel::bench::readyOrSkip(state, shown))
        return;
    int puzzle = shown.window.board().LastPuzzle;
    timeActions(
        state, shown, [&] { QTest::mouseClick(shown.newGame, Qt::LeftButton); },
        [&]() -> const char* {
            // Every section holds more than one puzzle, so a deal never repeats the last.
            if (shown.window.board().LastPuzzle == puzzle)
                return "no new puzzle was dealt";
            puzzle = shown.window.board().LastPuzzle;
            return nullptr;
        });
}
BENCHMARK(newGame)->Arg(6)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
