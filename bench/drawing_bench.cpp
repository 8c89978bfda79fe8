// One drawing of the board: the renderer, its floor and yardstick, and the copy to the window.
#include <benchmark/benchmark.h>

#include <QImage>

#include "board_view/renderer.h"
#include "controls/paint_box.h"
#include "naive_scene.h"
#include "sample_board.h"
#include "shown_window.h"

namespace {

constexpr int BoxWidth = 618;
constexpr int BoxHeight = 631;

void renderBoard(benchmark::State& state)
{
    quimbel::Board board = quimbel::bench::sampleBoard(int(state.range(0)));
    for (auto _ : state) {
        QImage image = quimbel::renderBoard(board, BoxWidth, BoxHeight);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(renderBoard)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

// The least any drawing costs: making the image and clearing it.
void fillImageOnly(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image(BoxWidth, BoxHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(fillImageOnly)->Unit(benchmark::kMicrosecond);

void naiveScene(benchmark::State& state)
{
    const quimbel::Board board = quimbel::bench::sampleBoard(int(state.range(0)));
    for (auto _ : state) {
        QImage image = quimbel::bench::naiveScene(board, BoxWidth, BoxHeight);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(naiveScene)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

// repaint() of the real paint box: drawing, then the copy into the window's backing store.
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
BENCHMARK(windowRepaint)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
