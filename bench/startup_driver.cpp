// Runs the start-up probes interleaved and prints medians, spread and the ratios to the floor.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Both targets compare the game with the floor measured in the same run.
constexpr double PaintRatioTarget = 0.95;
constexpr double MemoryGapTargetMib = 1.5;

struct Sample {
    double firstPaintMs = 0;
    double maxRssMib = 0;
};

long long realtimeNanos()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Starts the probe with the time of its start, reads its one line of report.
bool runProbe(const std::string& path, Sample& sample)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string start = std::to_string(realtimeNanos());
    char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>(start.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string report;
    char buffer[256];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, std::size_t(got));
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return false;
    long long micros = 0;
    long kib = 0;
    if (std::sscanf(report.c_str(), "first_paint_us=%lld max_rss_kib=%ld", &micros, &kib) != 2)
        return false;
    sample.firstPaintMs = double(micros) / 1000.0;
    sample.maxRssMib = double(kib) / 1024.0;
    return true;
}

// The value below which the fraction q of the sorted values lie, interpolated.
double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const std::size_t below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

struct Spread {
    double median, low, high;  // median and the quartiles around it
};

Spread spreadOf(const std::vector<double>& values)
{
    return {quantile(values, 0.5), quantile(values, 0.25), quantile(values, 0.75)};
}

void printRow(const char* label, const Spread& paint, const Spread& rss)
{
    std::printf("%-16s %8.2f  (%6.2f - %6.2f)   %7.2f  (%6.2f - %6.2f)\n", label, paint.median,
                paint.low, paint.high, rss.median, rss.low, rss.high);
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    if (runs < 1) {
        std::fprintf(stderr, "usage: quimbel-startup [RUNS [OTHER_GAME_PROBE...]]\n");
        return 2;
    }
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    // The floor first, the game's probe next, then any other builds of it to
    // compare (a lever tried in a copy of the source).
    std::vector<std::string> labels = {"floor", "game"};
    std::vector<std::string> paths = {(here / "quimbel-startup-floor").string(),
                                      (here / "quimbel-startup-game").string()};
    for (int i = 2; i < argc; ++i) {
        labels.push_back("other " + std::to_string(i - 1));
        paths.push_back(argv[i]);
    }
    const std::size_t probes = paths.size();
    std::vector<std::vector<Sample>> samples(probes);

    // One run each to warm the caches, then rounds in which each probe runs
    // once, the order turning by one every round.
    for (const std::string& path : paths) {
        Sample ignored;
        if (!runProbe(path, ignored)) {
            std::fprintf(stderr, "%s failed to report\n", path.c_str());
            return 1;
        }
    }
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < probes; ++i) {
            const std::size_t which = (std::size_t(run) + i) % probes;
            Sample sample;
            if (!runProbe(paths[which], sample)) {
                std::fprintf(stderr, "%s failed to report\n", paths[which].c_str());
                return 1;
            }
            samples[which].push_back(sample);
        }
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("QT_QPA_PLATFORM=%s, %d interleaved runs of each: median (quartiles)\n",
                platform ? platform : "(default)", runs);
    std::printf("%-16s %29s   %28s\n", "", "first frame (ms)", "peak RSS (MiB)");
    std::vector<std::vector<double>> paint(probes), rss(probes);
    for (std::size_t p = 0; p < probes; ++p) {
        for (const Sample& s : samples[p]) {
            paint[p].push_back(s.firstPaintMs);
            rss[p].push_back(s.maxRssMib);
        }
        printRow(labels[p].c_str(), spreadOf(paint[p]), spreadOf(rss[p]));
    }
    for (std::size_t p = 1; p < probes; ++p) {
        // Each round ran back to back, so its ratio shares the machine's load of the moment.
        std::vector<double> ratio, gap;
        for (int run = 0; run < runs; ++run) {
            ratio.push_back(paint[p][run] / paint[0][run]);
            gap.push_back(rss[p][run] - rss[0][run]);
        }
        const Spread r = spreadOf(ratio);
        const Spread g = spreadOf(gap);
        std::printf("%-7s / floor   %.3f x per round (%.3f - %.3f), %.3f x of medians; "
                    "%+.2f MiB (%+.2f - %+.2f)\n",
                    labels[p].c_str(), r.median, r.low, r.high,
                    spreadOf(paint[p]).median / spreadOf(paint[0]).median, g.median, g.low, g.high);
        std::printf("%-16s first frame <= %.2f x floor: %s; peak <= floor + %.1f MiB: %s\n",
                    "  targets", PaintRatioTarget, r.median <= PaintRatioTarget ? "met" : "MISSED",
                    MemoryGapTargetMib, g.median <= MemoryGapTargetMib ? "met" : "MISSED");
    }
    return 0;
}
