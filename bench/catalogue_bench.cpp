// The catalogue tool's check of the shipped catalogue, and making one new puzzle.
#include <benchmark/benchmark.h>

#include <string_view>

#include "check.h"
#include "game/random.h"
#include "generator.h"

namespace quimbel {
// The catalogue text compiled into the game, generated at build time.
extern const char CatalogueText[];
}  // namespace quimbel

namespace {

void checkCatalogue(benchmark::State& state)
{
    const std::string_view text(quimbel::CatalogueText);
    int puzzles = 0;
    for (auto _ : state) {
        const quimbel::tools::CheckReport report = quimbel::tools::checkCatalogueText(text);
        if (!report.clean()) {
            state.SkipWithError("the shipped catalogue has faults");
            break;
        }
        puzzles = report.puzzles;
    }
    state.counters["puzzles"] = puzzles;
}
BENCHMARK(checkCatalogue)->Unit(benchmark::kMillisecond);

// One puzzle per repetition, each from its own seed, so the median over the
// repetitions is the median over seeds.
void generatePuzzle(benchmark::State& state)
{
    static unsigned nextSeed = 1;
    const unsigned seed = nextSeed++;
    for (auto _ : state) {
        quimbel::RandomSource random(seed);
        if (!quimbel::tools::generatePuzzle(int(state.range(0)), random)) {
            state.SkipWithError("no puzzle from this seed");
            break;
        }
    }
}
BENCHMARK(generatePuzzle)
    ->Arg(8)
    ->Iterations(1)
    ->Repetitions(51)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
