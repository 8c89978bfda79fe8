// Input seen from outside: an XTest press or key to the first damage of the program's own window, for the game against a minimal Qt widget, interleaved.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "board_view/geometry.h"
#include "outside_display.h"
#include "spread.h"

using namespace quimbel::bench;

namespace {

constexpr double ClickTargetRatio = 1.05;  // a click against the floor's repaint of one cell
// A deal and a size change, at scale 1 and 2.
constexpr double ActionTargetMs[] = {2.0, 4.0};

// The paint area in the window, in logical pixels.
constexpr Box PaintArea{193, 0, 618, 631};
constexpr int FloorLeft = 1240;  // where the floor's window lies, beside the game's

// Keysyms.
constexpr std::uint32_t KeyControl = 0xffe3, KeyUp = 0xff52, KeyDown = 0xff54, KeyA = 0x61;

struct Shown {
    pid_t pid = 0;
    xcb_window_t window = 0;
    int x = 0, y = 0;  // its top-left on the screen, device pixels
};

class Bench {
public:
    explicit Bench(int scale) : scale_(scale) { display_.watchNewWindows(); }

    Shown start(const std::string& program, const std::vector<std::string>& args)
    {
        Shown shown;
        shown.pid = spawnProgram(program, args);
        const auto first = display_.firstDrawing(shown.pid, nowMs() + 20000);
        if (!first) {
            endProgram(shown.pid);
            throw std::runtime_error(program + " drew no window");
        }
        shown.window = first->window;
        display_.settle(300, nowMs() + 5000);
        display_.originOf(shown.window, shown.x, shown.y);
        return shown;
    }

    void pointAt(const Shown& w, int x, int y)
    {
        display_.move(w.x + x * scale_, w.y + y * scale_);
        display_.flush();
        display_.settle(10, nowMs() + 500);
    }

    // From sending the input to the first damage of w that meets target (logical
    // pixels), then what w redrew until it went quiet, in logical pixels.
    double timed(const Shown& w, const Box& target, void (Bench::*input)(), Box* redrawn = nullptr)
    {
        const Box device{target.x * scale_, target.y * scale_, target.width * scale_,
                         target.height * scale_};
        const double start = nowMs();
        (this->*input)();
        display_.flush();
        double hit = -1;
        Box all;
        double last = start;
        for (;;) {
            const Seen seen = display_.next(hit < 0 ? start + 2000 : last + 20);
            if (seen.kind == Seen::Nothing)
                break;
            if (seen.window != w.window)
                continue;
            last = seen.atMs;
            all = all.united(seen.area);
            if (hit < 0 && seen.area.intersects(device))
                hit = seen.atMs - start;
        }
        if (hit < 0)
            throw std::runtime_error("no drawing followed the input");
        if (redrawn)
            *redrawn = {all.x / scale_, all.y / scale_, all.width / scale_, all.height / scale_};
        return hit;
    }

    void press() { display_.button(true); }
    void release() { display_.button(false); }
    void keyUp() { display_.key(KeyUp, true); }
    void keyDown() { display_.key(KeyDown, true); }

    void untimed(void (Bench::*input)())
    {
        (this->*input)();
        display_.flush();
        display_.settle(20, nowMs() + 1000);
    }

    void releaseKeys()
    {
        display_.key(KeyUp, false);
        display_.key(KeyDown, false);
        display_.flush();
        display_.settle(20, nowMs() + 1000);
    }

    // Types size into the game's size selector, which deals at once.
    void chooseSize(const Shown& game, int size)
    {
        pointAt(game, 104 + 14, 32 + 11);
        untimed(&Bench::press);
        untimed(&Bench::release);
        display_.key(KeyControl, true);
        display_.key(KeyA, true);
        display_.key(KeyA, false);
        display_.key(KeyControl, false);
        display_.key(std::uint32_t('0' + size), true);
        display_.key(std::uint32_t('0' + size), false);
        display_.flush();
        display_.settle(100, nowMs() + 3000);
    }

private:
    int scale_;
    OutsideDisplay display_;
};

Box cellBox(const quimbel::Layout& layout, int x, int y)
{
    return {PaintArea.x + layout.OriginX + (x - 1) * layout.CellSize,
            PaintArea.y + layout.OriginY + (y - 1) * layout.CellSize, layout.CellSize + 1,
            layout.CellSize + 1};
}

void printRow(const char* what, const std::vector<double>& game, const std::vector<double>* floor,
              double target)
{
    const Spread g = spreadOf(game);
    std::printf("%-18s game %6.3f ms (%.3f - %.3f)", what, g.median, g.low, g.high);
    if (floor) {
        std::vector<double> ratio;
        for (std::size_t i = 0; i < game.size() && i < floor->size(); ++i)
            ratio.push_back(game[i] / (*floor)[i]);
        const Spread f = spreadOf(*floor), r = spreadOf(ratio);
        std::printf("  floor %6.3f ms (%.3f - %.3f)  ratio %.3f (%.3f - %.3f)  <= %.2f: %s\n", f.median,
                    f.low, f.high, r.median, r.low, r.high, target, r.median <= target ? "met" : "MISSED");
    } else {
        std::printf("  <= %.1f ms: %s\n", target, g.median <= target ? "met" : "MISSED");
    }
}

}  // namespace

// quimbel-outside-interaction GAME FLOOR ROUNDS SCALE (the programs run at
// QT_SCALE_FACTOR=SCALE, which the caller sets).
int main(int argc, char** argv)
{
    if (argc != 5 || std::atoi(argv[3]) < 1 || (std::atoi(argv[4]) != 1 && std::atoi(argv[4]) != 2)) {
        std::fprintf(stderr, "usage: quimbel-outside-interaction GAME FLOOR ROUNDS SCALE(1|2)\n");
        return 2;
    }
    const std::string gameProgram = argv[1], floorProgram = argv[2];
    const int rounds = std::atoi(argv[3]), scale = std::atoi(argv[4]);
    const double actionTarget = ActionTargetMs[scale - 1];
    std::vector<pid_t> running;
    try {
        Bench bench(scale);
        const Shown game = bench.start(gameProgram, {});
        running.push_back(game.pid);
        std::printf("scale %d, %d interleaved rounds: median (quartiles)\n", scale, rounds);
        for (int size = 5; size <= 8; ++size) {
            bench.chooseSize(game, size);
            const quimbel::Layout layout = quimbel::computeLayout(PaintArea.width, PaintArea.height, size);
            // An open cell: its click redraws that cell alone (a given's redraws the board).
            Box cell;
            for (int i = 0; i < size * size && cell.width == 0; ++i) {
                const Box candidate = cellBox(layout, 1 + i % size, 1 + i / size);
                bench.pointAt(game, candidate.x + candidate.width / 2, candidate.y + candidate.height / 2);
                Box redrawn;
                bench.timed(game, candidate, &Bench::press, &redrawn);
                bench.untimed(&Bench::release);
                if (redrawn.width <= candidate.width + 1 && redrawn.height <= candidate.height + 1)
                    cell = candidate;
            }
            if (cell.width == 0)
                throw std::runtime_error("no open cell at size " + std::to_string(size));
            const std::string cellArgs[] = {std::to_string(FloorLeft), "0", std::to_string(layout.OriginX),
                                            std::to_string(layout.OriginY), std::to_string(layout.CellSize)};
            const Shown floor = bench.start(floorProgram, {std::begin(cellArgs), std::end(cellArgs)});
            running.push_back(floor.pid);

            std::vector<double> gameClick, floorClick;
            for (int round = 0; round < rounds; ++round) {
                for (int k = 0; k < 2; ++k) {
                    const bool onGame = (round + k) % 2 == 0;
                    const Shown& w = onGame ? game : floor;
                    bench.pointAt(w, cell.x + cell.width / 2, cell.y + cell.height / 2);
                    (onGame ? gameClick : floorClick).push_back(bench.timed(w, cell, &Bench::press));
                    bench.untimed(&Bench::release);
                }
            }
            const std::string label = "click " + std::to_string(size) + "x" + std::to_string(size);
            printRow(label.c_str(), gameClick, &floorClick, ClickTargetRatio);
            endProgram(floor.pid);
            running.pop_back();

            // "Neues Spiel": from the release, where the button fires, to the board's first drawing.
            std::vector<double> deal;
            bench.pointAt(game, 40 + 56, 68 + 12);
            for (int round = 0; round < rounds; ++round) {
                bench.untimed(&Bench::press);
                deal.push_back(bench.timed(game, PaintArea, &Bench::release));
            }
            const std::string dealLabel = "deal " + std::to_string(size) + "x" + std::to_string(size);
            printRow(dealLabel.c_str(), deal, nullptr, actionTarget);
        }
        // A size change: Up and Down in the selector, between 6 and 7.
        bench.chooseSize(game, 6);
        std::vector<double> change;
        for (int round = 0; round < rounds; ++round) {
            change.push_back(bench.timed(game, PaintArea, round % 2 == 0 ? &Bench::keyUp : &Bench::keyDown));
            bench.releaseKeys();
        }
        printRow("size change 6<>7", change, nullptr, actionTarget);
        endProgram(game.pid);
    } catch (const std::exception& failure) {
        for (pid_t pid : running)
            endProgram(pid);
        std::fprintf(stderr, "quimbel-outside-interaction: %s\n", failure.what());
        return 1;
    }
    return 0;
}
