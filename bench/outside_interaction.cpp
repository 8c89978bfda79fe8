// Input seen from outside: an XTest press or key until the program's own window has its whole change on screen, for the game against a minimal Qt widget and, if given, another build of the game, interleaved.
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
constexpr int OtherTop = 700;    // and the other game's, below it (logical pixels)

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

    // Moves a shown window to (x, y) on the screen, device pixels.
    void place(Shown& shown, int x, int y)
    {
        display_.place(shown.window, x, y);
        display_.settle(100, nowMs() + 3000);
        display_.originOf(shown.window, shown.x, shown.y);
    }

    void pointAt(const Shown& w, int x, int y)
    {
        display_.move(w.x + x * scale_, w.y + y * scale_);
        display_.flush();
        display_.settle(10, nowMs() + 500);
    }

    // From sending the input until the last damage of w that meets target
    // (logical pixels) has come, when all of the change there is on the
    // screen; a change shown in several rectangles is done with its last.
    // Also what w redrew until it went quiet, in logical pixels.
    double timed(const Shown& w, const Box& target, void (Bench::*input)(), Box* redrawn = nullptr)
    {
        const Box device{target.x * scale_, target.y * scale_, target.width * scale_,
                         target.height * scale_};
        const double start = nowMs();
        (this->*input)();
        display_.flush();
        double done = -1;
        Box all;
        double last = start;
        for (;;) {
            const Seen seen = display_.next(done < 0 ? start + 2000 : last + 20);
            if (seen.kind == Seen::Nothing)
                break;
            if (seen.window != w.window)
                continue;
            last = seen.atMs;
            all = all.united(seen.area);
            if (seen.area.intersects(device))
                done = seen.atMs - start;
        }
        if (done < 0)
            throw std::runtime_error("no drawing followed the input");
        if (redrawn)
            *redrawn = {all.x / scale_, all.y / scale_, all.width / scale_, all.height / scale_};
        return done;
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

    // The keyboard to w's window, as a window manager gives it on a click. A
    // window that loses the keyboard while a button of it is held (as when the
    // floor, which had it, ends) lets the button go without a click.
    void activate(const Shown& w)
    {
        display_.focus(w.window);
        display_.settle(20, nowMs() + 1000);
    }

    // The keyboard to the game's window, and a click into its size selector.
    void focusSelector(const Shown& game)
    {
        activate(game);
        pointAt(game, 104 + 14, 32 + 11);
        untimed(&Bench::press);
        untimed(&Bench::release);
    }

    // Types size into the game's size selector, which deals at once.
    void chooseSize(const Shown& game, int size)
    {
        focusSelector(game);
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

// Medians of the game's times and, against another series taken in the same
// rounds, the medians of the ratios round by round.
void printRow(const char* what, const std::vector<double>& game, const std::vector<double>* floor,
              double target, const std::vector<double>* other)
{
    const auto ratios = [&](const std::vector<double>& against) {
        std::vector<double> ratio;
        for (std::size_t i = 0; i < game.size() && i < against.size(); ++i)
            ratio.push_back(game[i] / against[i]);
        return spreadOf(ratio);
    };
    const Spread g = spreadOf(game);
    std::printf("%-18s game %6.3f ms (%.3f - %.3f)", what, g.median, g.low, g.high);
    if (floor) {
        const Spread f = spreadOf(*floor), r = ratios(*floor);
        std::printf("  floor %6.3f ms (%.3f - %.3f)  ratio %.3f (%.3f - %.3f)  <= %.2f: %s", f.median,
                    f.low, f.high, r.median, r.low, r.high, target, r.median <= target ? "met" : "MISSED");
    } else {
        std::printf("  <= %.1f ms: %s", target, g.median <= target ? "met" : "MISSED");
    }
    if (other) {
        const Spread o = spreadOf(*other), r = ratios(*other);
        std::printf("  | other %6.3f ms (%.3f - %.3f)  game / other %.3f (%.3f - %.3f)", o.median, o.low,
                    o.high, r.median, r.low, r.high);
    }
    std::printf("\n");
}

// An open cell of the game at this size: its click redraws that cell alone
// (a given's redraws the board).
Box openCell(Bench& bench, const Shown& game, const quimbel::Layout& layout, int size)
{
    for (int i = 0; i < size * size; ++i) {
        const Box candidate = cellBox(layout, 1 + i % size, 1 + i / size);
        bench.pointAt(game, candidate.x + candidate.width / 2, candidate.y + candidate.height / 2);
        Box redrawn;
        bench.timed(game, candidate, &Bench::press, &redrawn);
        bench.untimed(&Bench::release);
        if (redrawn.width <= candidate.width + 1 && redrawn.height <= candidate.height + 1)
            return candidate;
    }
    throw std::runtime_error("no open cell at size " + std::to_string(size));
}

}  // namespace

// quimbel-outside-interaction GAME FLOOR ROUNDS SCALE [OTHER_GAME] (the
// programs run at QT_SCALE_FACTOR=SCALE, which the caller sets). OTHER_GAME,
// another build of the game, takes its turn in every round.
int main(int argc, char** argv)
{
    if ((argc != 5 && argc != 6) || std::atoi(argv[3]) < 1
        || (std::atoi(argv[4]) != 1 && std::atoi(argv[4]) != 2)) {
        std::fprintf(stderr, "usage: quimbel-outside-interaction GAME FLOOR ROUNDS SCALE(1|2) [OTHER_GAME]\n");
        return 2;
    }
    const std::string floorProgram = argv[2];
    const int rounds = std::atoi(argv[3]), scale = std::atoi(argv[4]);
    const double actionTarget = ActionTargetMs[scale - 1];
    std::vector<std::string> gamePrograms = {argv[1]};
    if (argc == 6)
        gamePrograms.push_back(argv[5]);
    std::vector<pid_t> running;
    try {
        Bench bench(scale);
        std::vector<Shown> games;
        for (const std::string& program : gamePrograms) {
            games.push_back(bench.start(program, {}));
            running.push_back(games.back().pid);
        }
        if (games.size() > 1)
            bench.place(games[1], 0, OtherTop * scale);
        const std::size_t count = games.size();
        // Round r gives the programs their turns in an order turned by r.
        const auto turns = [](int round, std::size_t k, std::size_t of) { return (std::size_t(round) + k) % of; };
        std::printf("scale %d, %d interleaved rounds: median (quartiles)%s\n", scale, rounds,
                    count > 1 ? "; other: the second game given" : "");
        for (int size = 5; size <= 8; ++size) {
            const quimbel::Layout layout = quimbel::computeLayout(PaintArea.width, PaintArea.height, size);
            std::vector<Box> cells;
            for (const Shown& game : games) {
                bench.chooseSize(game, size);
                cells.push_back(openCell(bench, game, layout, size));
            }
            const std::string cellArgs[] = {std::to_string(FloorLeft), "0", std::to_string(layout.OriginX),
                                            std::to_string(layout.OriginY), std::to_string(layout.CellSize)};
            const Shown floor = bench.start(floorProgram, {std::begin(cellArgs), std::end(cellArgs)});
            running.push_back(floor.pid);

            // Clicks: the games and the floor (which takes the first game's cell).
            std::vector<std::vector<double>> clicks(count + 1);
            for (int round = 0; round < rounds; ++round) {
                for (std::size_t k = 0; k <= count; ++k) {
                    const std::size_t who = turns(round, k, count + 1);
                    const Shown& w = who < count ? games[who] : floor;
                    const Box& cell = cells[who < count ? who : 0];
                    bench.pointAt(w, cell.x + cell.width / 2, cell.y + cell.height / 2);
                    clicks[who].push_back(bench.timed(w, cell, &Bench::press));
                    bench.untimed(&Bench::release);
                }
            }
            const std::string label = "click " + std::to_string(size) + "x" + std::to_string(size);
            printRow(label.c_str(), clicks[0], &clicks[count], ClickTargetRatio,
                     count > 1 ? &clicks[1] : nullptr);
            endProgram(floor.pid);
            running.pop_back();

            // "Neues Spiel": from the release, where the button fires, until the new board is on screen.
            std::vector<std::vector<double>> deals(count);
            for (int round = 0; round < rounds; ++round) {
                for (std::size_t k = 0; k < count; ++k) {
                    const std::size_t who = turns(round, k, count);
                    bench.activate(games[who]);
                    bench.pointAt(games[who], 40 + 56, 68 + 12);
                    bench.untimed(&Bench::press);
                    try {
                        deals[who].push_back(bench.timed(games[who], PaintArea, &Bench::release));
                    } catch (const std::runtime_error& failure) {
                        throw std::runtime_error(std::string(failure.what()) + ": deal " + std::to_string(round)
                                                 + " at " + std::to_string(size) + " of " + gamePrograms[who]);
                    }
                }
            }
            const std::string dealLabel = "deal " + std::to_string(size) + "x" + std::to_string(size);
            printRow(dealLabel.c_str(), deals[0], nullptr, actionTarget, count > 1 ? &deals[1] : nullptr);
        }
        // A size change: Up and Down in the selector, between 6 and 7.
        for (const Shown& game : games)
            bench.chooseSize(game, 6);
        std::vector<std::vector<double>> changes(count);
        std::vector<int> steps(count, 0);
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t who = turns(round, k, count);
                if (count > 1)
                    bench.focusSelector(games[who]);
                const auto key = steps[who]++ % 2 == 0 ? &Bench::keyUp : &Bench::keyDown;
                changes[who].push_back(bench.timed(games[who], PaintArea, key));
                bench.releaseKeys();
            }
        }
        printRow("size change 6<>7", changes[0], nullptr, actionTarget, count > 1 ? &changes[1] : nullptr);
        for (const Shown& game : games)
            endProgram(game.pid);
    } catch (const std::exception& failure) {
        for (pid_t pid : running)
            endProgram(pid);
        std::fprintf(stderr, "quimbel-outside-interaction: %s\n", failure.what());
        return 1;
    }
    return 0;
}
