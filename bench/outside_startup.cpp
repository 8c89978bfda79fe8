// Start-up seen from outside: spawn to the first drawing into the program's own window, and its memory then and 2 s after the start, against the floor in interleaved rounds.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "outside_display.h"
#include "spread.h"

using namespace quimbel::bench;

namespace {

constexpr double MemoryGapTargetMib = 1.0;     // peak and private memory 2 s after the start
constexpr double LaterSampleMs = 2000;         // the work deferred past the first frame is done by then

struct Sample {
    double firstFrameMs = 0;
    Memory atFirstFrame, later;
};

Sample runOnce(OutsideDisplay& display, const std::string& program)
{
    display.settle(20, nowMs() + 200);  // nothing left over from the run before
    const double start = nowMs();
    const pid_t pid = spawnProgram(program, {});
    Sample sample;
    const auto first = display.firstDrawing(pid, start + 20000);
    if (!first) {
        endProgram(pid);
        throw std::runtime_error(program + " drew no window within 20 s");
    }
    sample.firstFrameMs = first->atMs - start;
    sample.atFirstFrame = memoryOf(pid);
    while (nowMs() < start + LaterSampleMs)
        display.next(start + LaterSampleMs);
    sample.later = memoryOf(pid);
    endProgram(pid);
    return sample;
}

void printSpread(const char* what, const std::vector<double>& values, const char* unit)
{
    const Spread s = spreadOf(values);
    std::printf("  %-28s %8.2f %s (%.2f - %.2f)\n", what, s.median, unit, s.low, s.high);
}

}  // namespace

// quimbel-outside-startup RUNS FLOOR PROGRAM [PROGRAM...]
int main(int argc, char** argv)
{
    if (argc < 4 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: quimbel-outside-startup RUNS FLOOR PROGRAM [PROGRAM...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<std::string> programs(argv + 2, argv + argc);
    try {
        OutsideDisplay display;
        display.watchNewWindows();
        std::vector<std::vector<Sample>> samples(programs.size());
        for (const std::string& program : programs)
            runOnce(display, program);  // warms the caches, not counted
        // Each round runs every program once, the order turning by one per round.
        for (int run = 0; run < runs; ++run)
            for (std::size_t i = 0; i < programs.size(); ++i) {
                const std::size_t which = (std::size_t(run) + i) % programs.size();
                samples[which].push_back(runOnce(display, programs[which]));
            }

        std::printf("%d interleaved rounds: median (quartiles)\n", runs);
        for (std::size_t p = 0; p < programs.size(); ++p) {
            std::vector<double> frame, peakFirst, peakLater, unique, dirty;
            for (const Sample& s : samples[p]) {
                frame.push_back(s.firstFrameMs);
                peakFirst.push_back(s.atFirstFrame.peakRss);
                peakLater.push_back(s.later.peakRss);
                unique.push_back(s.later.unique);
                dirty.push_back(s.later.dirty);
            }
            std::printf("%s%s\n", programs[p].c_str(), p == 0 ? " (floor)" : "");
            printSpread("first frame", frame, "ms");
            printSpread("VmHWM at the first frame", peakFirst, "MiB");
            printSpread("VmHWM 2 s after the start", peakLater, "MiB");
            printSpread("private (USS) at 2 s", unique, "MiB");
            printSpread("private dirty at 2 s", dirty, "MiB");
            if (p == 0)
                continue;
            // Per round against the floor, which ran back to back with it.
            std::vector<double> ratio, gapFirst, gapLater, gapUnique, gapDirty;
            for (int run = 0; run < runs; ++run) {
                const Sample& g = samples[p][std::size_t(run)];
                const Sample& f = samples[0][std::size_t(run)];
                ratio.push_back(g.firstFrameMs / f.firstFrameMs);
                gapFirst.push_back(g.atFirstFrame.peakRss - f.atFirstFrame.peakRss);
                gapLater.push_back(g.later.peakRss - f.later.peakRss);
                gapUnique.push_back(g.later.unique - f.later.unique);
                gapDirty.push_back(g.later.dirty - f.later.dirty);
            }
            printSpread("first frame / floor", ratio, "x");
            printSpread("VmHWM - floor, first frame", gapFirst, "MiB");
            printSpread("VmHWM - floor, 2 s", gapLater, "MiB");
            printSpread("USS - floor, 2 s", gapUnique, "MiB");
            printSpread("private dirty - floor, 2 s", gapDirty, "MiB");
            const bool memoryMet = spreadOf(gapLater).median <= MemoryGapTargetMib
                                   && spreadOf(gapUnique).median <= MemoryGapTargetMib;
            std::printf("  target: at 2 s VmHWM and USS <= floor + %.1f MiB: %s\n", MemoryGapTargetMib,
                        memoryMet ? "met" : "MISSED");
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quimbel-outside-startup: %s\n", failure.what());
        return 1;
    }
    return 0;
}
