// The catalogue tool: checking and grading the shipped catalogue, and making its puzzles anew.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue_reader.h"
#include "check.h"
#include "generator.h"
#include "grade_report.h"
#include "printed_blocks.h"
#include "puzzles/catalogue.h"

namespace {

// Times two jobs on the shipped puzzle catalogue: checking and grading its text, and generating
// its sections anew from a plan file. The first benchmark joins the built-in lines into one text
// and runs checker, reader and grade report over it. The second reads the plan before its timed
// loop, then generates section after section in each iteration. Either one ends with an error on
// its state when a step fails, so no time is reported for incomplete work.
std::string shippedText()
{
    std::string text;
    for (const std::string& line : quimbel::builtInCatalogue())
        text += line + '\n';
    return text;
}

// What `quimbel-catalogue check` and `grade` do with the file, without the printing.
void checkAndGradeCatalogue(benchmark::State& state)
{
    const std::string text = shippedText();
    int puzzles = 0;
    std::size_t listed = 0;
    for (auto _ : state) {
        const quimbel::tools::CheckReport report = quimbel::tools::checkCatalogueText(text);
        if (!report.clean()) {
            state.SkipWithError("the shipped catalogue has faults");
            break;
        }
        // The text is read again here, apart from the check above, so the measured time covers
        // both passes.
        const std::vector<std::string> listing =
            quimbel::tools::gradeReport(quimbel::tools::readCatalogue(text));
        benchmark::DoNotOptimize(listing.data());
        puzzles = report.puzzles;
        listed = listing.size();
    }
    state.counters["puzzles"] = puzzles;
    state.counters["listed"] = static_cast<double>(listed);  // puzzle lines + section lines
}
BENCHMARK(checkAndGradeCatalogue)->Unit(benchmark::kMillisecond);

struct PlannedSection {
    int size = 0;
    std::vector<quimbel::tools::Aim> aims;
    unsigned seed = 0;
};

// The sections as tools/catalogue_plan.txt lists them for tools/make_catalogue.sh.
std::vector<PlannedSection> catalogueSections()
{
    std::ifstream file(QUIMBEL_CATALOGUE_PLAN);
    std::vector<PlannedSection> sections;
    std::string line;
    while (std::getline(file, line)) {
        // Blank lines and lines starting with # carry no section.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        PlannedSection section;
        std::string letters;
        fields >> section.size >> letters >> section.seed;
        // A line with a missing or non-numeric field leaves the stream failed and is dropped
        // before its letters are looked at.
        if (fields && quimbel::tools::aimsFromLetters(letters, section.aims))
            sections.push_back(section);
    }
    return sections;
}

// Every generated block of the shipped catalogue, as tools/make_catalogue.sh makes them.
void regenerateCatalogue(benchmark::State& state)
{
    const std::vector<PlannedSection> sections = catalogueSections();
    // A plan that cannot be opened also ends up here, since getline then fails at once.
    if (sections.empty()) {
        state.SkipWithError("no sections in " QUIMBEL_CATALOGUE_PLAN);
        return;
    }
    int made = 0;
    for (auto _ : state) {
        // Starting again from zero makes the counter show one pass, not the sum over all
        // iterations.
        made = 0;
        for (const PlannedSection& section : sections) {
            const int first = static_cast<int>(section.aims.size());
            std::vector<quimbel::Puzzle> printed;
            // Stays empty for a size that has no printed puzzle.
            if (const auto block = quimbel::tools::printedPuzzle(section.size))
                printed.push_back(*block);
            const auto puzzles = quimbel::tools::generateSection(section.size, section.aims,
                                                                 section.seed, first, printed);
            if (!puzzles) {
                state.SkipWithError("a section did not come out");
                return;
            }
            made += static_cast<int>(puzzles->size());
        }
    }
    state.counters["puzzles"] = made;
}
BENCHMARK(regenerateCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
