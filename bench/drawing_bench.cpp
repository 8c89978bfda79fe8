// One drawing of the board: the renderer against filling the paint area, its floor and yardstick, and the copy to the window.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <chrono>

#include "board_view/picture_change.h"
#include "board_view/renderer.h"
#include "controls/paint_box.h"
#include "naive_scene.h"
#include "puzzle_logic/random.h"
#include "puzzles/catalogue.h"
#include "puzzles/deal.h"
#include "sample_board.h"
#include "shown_window.h"

namespace {

constexpr int BoxWidth = 618;
constexpr int BoxHeight = 631;
// A full board drawing may cost this many fills of the paint area's image.
constexpr double DrawToFillTarget = 4.0;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// drawBoard into the paint area's image, as a paint event draws into the
// backing store: the picture the player sees, in one pass.
void drawBoard(benchmark::State& state)
{
    quimbel::Board board = quimbel::bench::sampleBoard(int(state.range(0)));
    const quimbel::Layout layout = quimbel::computeLayout(BoxWidth, BoxHeight, board.BoardSize);
    QImage area(BoxWidth, BoxHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&area);
        quimbel::drawBoard(painter, board, layout, BoxWidth, BoxHeight);
        painter.end();
        benchmark::DoNotOptimize(area.constBits());
    }
}
BENCHMARK(drawBoard)->Arg(5)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

// drawBoard as the window's backing store gets it at a device pixel ratio of
// range(1) / 100: the paint area 193 pixels in, which at 1.25, 1.5 and 1.75 is
// part of a device pixel in. Ratios in one run, for drawings side by side.
void drawBoardAtRatio(benchmark::State& state)
{
    constexpr int PanelWidth = 193;
    const qreal ratio = qreal(state.range(1)) / 100;
    quimbel::Board board = quimbel::bench::sampleBoard(int(state.range(0)));
    const quimbel::Layout layout = quimbel::computeLayout(BoxWidth, BoxHeight, board.BoardSize);
    QImage window(QSize(PanelWidth + BoxWidth, BoxHeight) * ratio, QImage::Format_RGB32);
    window.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter painter(&window);
        painter.translate(PanelWidth, 0);
        quimbel::drawBoard(painter, board, layout, BoxWidth, BoxHeight);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(drawBoardAtRatio)
    ->ArgsProduct({{5, 7, 8}, {100, 125, 150, 175, 200}})
    ->Unit(benchmark::kMicrosecond);

// The least any drawing costs: filling the paint area's image white.
void fillPaintArea(benchmark::State& state)
{
    QImage area(BoxWidth, BoxHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        area.fill(Qt::white);
        benchmark::DoNotOptimize(area.constBits());
    }
}
BENCHMARK(fillPaintArea)->Unit(benchmark::kMicrosecond);

// Drawing and filling in turn, so both see the machine in the same state;
// the time is the drawing's, the counters give the fill and the ratio.
void drawAgainstFill(benchmark::State& state)
{
    quimbel::Board board = quimbel::bench::sampleBoard(int(state.range(0)));
    const quimbel::Layout layout = quimbel::computeLayout(BoxWidth, BoxHeight, board.BoardSize);
    QImage area(BoxWidth, BoxHeight, QImage::Format_RGB32);
    double draw = 0;
    double fill = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            QPainter painter(&area);
            quimbel::drawBoard(painter, board, layout, BoxWidth, BoxHeight);
        }
        benchmark::DoNotOptimize(area.constBits());
        const double drawn = secondsSince(start);
        start = Clock::now();
        area.fill(Qt::white);
        benchmark::DoNotOptimize(area.constBits());
        fill += secondsSince(start);
        draw += drawn;
        state.SetIterationTime(drawn);
    }
    const double ratio = draw / fill;
    state.counters["fill_us"] = benchmark::Counter(fill * 1e6 / double(state.iterations()));
    state.counters["draw_per_fill"] = ratio;
    state.SetLabel(ratio <= DrawToFillTarget ? "target met (<= 4 fills)" : "target MISSED (> 4 fills)");
}
BENCHMARK(drawAgainstFill)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

// renderBoard: drawBoard into a new image, the picture tests compare the screen with.
void renderBoard(benchmark::State& state)
{
    quimbel::Board board = quimbel::bench::sampleBoard(int(state.range(0)));
    for (auto _ : state) {
        QImage image = quimbel::renderBoard(board, BoxWidth, BoxHeight);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(renderBoard)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

void naiveScene(benchmark::State& state)
{
    const quimbel::Board board = quimbel::bench::sampleBoard(int(state.range(0)));
    for (auto _ : state) {
        QImage image = quimbel::bench::naiveScene(board, BoxWidth, BoxHeight);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(naiveScene)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

// repaint() of the real paint box: drawing into the backing store, then the copy to the screen.
void windowRepaint(benchmark::State& state)
{
    quimbel::bench::ShownWindow shown(int(state.range(0)));
    if (!quimbel::bench::readyOrSkip(state, shown))
        return;
    const int before = shown.counter.paints;
    for (auto _ : state)
        shown.box->repaint();
    if (shown.counter.paints - before != int(state.iterations()))
        state.SkipWithError("repaint() did not paint every time");
}
BENCHMARK(windowRepaint)->Arg(5)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

// Where the picture of one deal differs from the last one's, as the paint box
// asks before it draws: the cells and walls that changed.
void changedAreaOfDeal(benchmark::State& state)
{
    const int n = int(state.range(0));
    quimbel::RandomSource random(19);
    quimbel::Board last, next;
    quimbel::dealPuzzle(last, quimbel::builtInCatalogue(), n, random);
    next = last;
    quimbel::dealPuzzle(next, quimbel::builtInCatalogue(), n, random);
    const quimbel::Layout layout = quimbel::computeLayout(BoxWidth, BoxHeight, n);
    for (auto _ : state)
        benchmark::DoNotOptimize(quimbel::changedArea(last, layout, next, layout, BoxWidth, BoxHeight));
}
BENCHMARK(changedAreaOfDeal)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
