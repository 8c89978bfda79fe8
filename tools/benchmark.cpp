// Times checking a catalogue file and generating puzzles, in the build's own optimisation.
#include "check.h"
#include "generator.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

using namespace quimbel;
using namespace quimbel::tools;
using Clock = std::chrono::steady_clock;

namespace {

// Measures two jobs with a steady clock and prints the median and the worst time of each. The
// catalogue named on the command line is read into memory once, so file access stays out of the
// 200 timed checks. Puzzle generation is then timed for sizes 6 to 8 over the same 51 seeds, so
// that runs can be compared.
double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy. The list must not be empty; an even count takes the upper middle, so 200
// values give index 100.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: quimbel-catalogue-benchmark CATALOGUE\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    const std::string text = content.str();

    std::vector<double> checks;
    int puzzles = 0;
    for (int run = 0; run < 200; ++run) {
        const auto start = Clock::now();
        const CheckReport report = checkCatalogueText(text);
        checks.push_back(millisecondsSince(start));
        // A report that is not clean prints -1 as the puzzle count.
        puzzles = report.clean() ? report.puzzles : -1;
    }
    std::cout << "check of " << puzzles << " puzzles: median " << median(checks) << " ms, worst "
              << *std::max_element(checks.begin(), checks.end()) << " ms over 200 runs\n";

    for (int size = 6; size <= 8; ++size) {
        std::vector<double> times;
        for (unsigned seed = 1; seed <= 51; ++seed) {
            quimbel::RandomSource random(seed);
            const auto start = Clock::now();
            const bool made = generatePuzzle(size, random).has_value();
            // A seed without a puzzle counts as 1e9 ms, so a failure stands out as the worst time.
            times.push_back(made ? millisecondsSince(start) : 1e9);
        }
        std::cout << "generate size " << size << ": median " << median(times) << " ms, worst "
                  << *std::max_element(times.begin(), times.end()) << " ms over 51 seeds\n";
    }
    return 0;
}
