// Runs the two start-up probes in turn and prints their median start-up times and peak memory.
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

struct Sample {
    double firstPaintMs = 0;
    double maxRssMib = 0;
};

struct Probe {
    const char* label;
    std::string path;
    std::vector<Sample> samples;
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

template <typename Field>
double median(const std::vector<Sample>& samples, Field field)
{
    std::vector<double> values;
    for (const Sample& s : samples)
        values.push_back(s.*field);
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    if (runs < 1) {
        std::fprintf(stderr, "usage: quimbel-startup [RUNS]\n");
        return 2;
    }
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    Probe probes[] = {{"game window", (here / "quimbel-startup-game").string(), {}},
                      {"empty window", (here / "quimbel-startup-empty").string(), {}}};

    // One run each to warm the caches, then alternate, swapping which goes first.
    for (Probe& probe : probes) {
        Sample ignored;
        if (!runProbe(probe.path, ignored)) {
            std::fprintf(stderr, "%s failed to report\n", probe.path.c_str());
            return 1;
        }
    }
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < 2; ++i) {
            Probe& probe = probes[(run + i) % 2];
            Sample sample;
            if (!runProbe(probe.path, sample)) {
                std::fprintf(stderr, "%s failed to report\n", probe.path.c_str());
                return 1;
            }
            probe.samples.push_back(sample);
        }
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("QT_QPA_PLATFORM=%s, %d runs of each, medians\n", platform ? platform : "(default)",
                runs);
    std::printf("%-14s %18s %18s\n", "", "first paint (ms)", "peak RSS (MiB)");
    double paint[2];
    double rss[2];
    for (int i = 0; i < 2; ++i) {
        paint[i] = median(probes[i].samples, &Sample::firstPaintMs);
        rss[i] = median(probes[i].samples, &Sample::maxRssMib);
        std::printf("%-14s %18.1f %18.1f\n", probes[i].label, paint[i], rss[i]);
    }
    const double slower = (paint[0] / paint[1] - 1.0) * 100.0;
    const double more = rss[0] - rss[1];
    std::printf("%-14s %17.1f%% %+18.1f\n", "game - empty", slower, more);
    std::printf("targets        %18s %18s\n", slower <= 15.0 ? "met (<= 15%)" : "MISSED (> 15%)",
                more <= 4.0 ? "met (<= 4 MiB)" : "MISSED (> 4 MiB)");
    return 0;
}
