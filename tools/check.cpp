// Checking a whole catalogue text.
#include "check.h"

#include "catalogue_reader.h"
#include "puzzle_logic/format.h"
#include "fairness.h"
#include "puzzle_logic/grading.h"
#include "likeness.h"
#include "canonical_form.h"
#include "printed_blocks.h"
#include "puzzle_logic/catalogue_lines.h"
#include "puzzle_logic/format.h"
#include "region_mix.h"
#include "rules.h"
#include "puzzle_logic/solver.h"
#include "wording.h"

#include <algorithm>
#include <array>
#include <map>

namespace quimbel::tools {

namespace {

// A block that kept every rule of its own, with what the section-wide rules need of it.
struct Kept {
    const ParsedBlock* block = nullptr;
    Regions regions;
    Tier tier = Tier::TooHard;
    bool printed = false;
};

// The printed block stands line for line and has no further givens.
void checkVerbatim(const ParsedBlock& block, const Catalogue& lines, Faults& faults)
{
    const auto wanted = printedBlock(block.puzzle.size);
    const std::size_t first = static_cast<std::size_t>(block.headerLine - 1);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const std::size_t at = first + i;
        const std::string_view line = at < lines.size() ? std::string_view(lines[at]) : "";
        if (line != wanted[i]) {
            faults.push_back({static_cast<int>(at + 1),
                              block.header + ": the printed block reads \"" + std::string(wanted[i])
                                  + "\" here, not " + quoteLine(line)});
            return;
        }
    }
    const std::size_t blockLines = 1 + 3 * static_cast<std::size_t>(block.puzzle.size)
                                   + block.puzzle.givens.size();
    if (blockLines > wanted.size())
        faults.push_back({static_cast<int>(first + wanted.size() + 1),
                          block.header + ": the printed block ends before this line"});
}

// One solution, reached by the graded techniques; the tier, or TooHard after a fault.
Tier checkGradedSolving(const ParsedBlock& block, const Regions& regions, Faults& faults)
{
    const std::string where = block.header + ": ";
    const int solutions = Solver(regions).countSolutions(block.puzzle.givens, 2);
    if (solutions != 1) {
        faults.push_back({block.headerLine, where + (solutions == 0 ? "the givens admit no solution"
                                                                    : "the givens admit more than one solution")});
        return Tier::TooHard;
    }
    const Grade grade = gradePuzzle(regions, block.puzzle.givens);
    if (grade.tier == Tier::TooHard)
        faults.push_back({block.headerLine, where + "singles, distance elimination and subsets get "
                                                    "stuck; the puzzle needs trial"});
    return grade.tier;
}

// Pacing and no given to spare; the printed blocks are exempt.
void checkGenerated(const ParsedBlock& block, const Regions& regions, Tier tier, Faults& faults)
{
    const Grade grade = gradePuzzle(regions, block.puzzle.givens);
    for (const std::string& fault : pacingFaults(block.puzzle, regions, grade))
        faults.push_back({block.headerLine, block.header + ": " + fault});
    const int spare = redundantGiven(block.puzzle, regions, tier);
    if (spare >= 0)
        faults.push_back({block.givenLine(static_cast<std::size_t>(spare)),
                          block.header + ": given " + givenText(block.puzzle.givens[spare])
                              + " can go; without it the puzzle keeps one solution and stays "
                              + std::string(tierName(tier))});
}

// At least a quarter (rounded up) of the section's puzzles in each tier.
void checkTierQuotas(const ParsedSection& section, const std::vector<Kept>& kept, Faults& faults)
{
    const int wanted = puzzlesInSection(section.size);
    if (wanted <= 1)
        return;  // only the printed block: nothing to spread
    const int least = (wanted + 3) / 4;
    std::array<int, 4> counts{};
    for (const Kept& puzzle : kept)
        ++counts[static_cast<int>(puzzle.tier)];
    for (const Tier tier : {Tier::Easy, Tier::Medium, Tier::Hard})
        if (counts[static_cast<int>(tier)] < least)
            faults.push_back({section.headerLine,
                              "the section \"#" + std::to_string(section.size) + "\" has "
                                  + counted(counts[static_cast<int>(tier)],
                                            std::string(tierName(tier)) + " puzzle")
                                  + "; at least "
                                  + std::to_string(least) + " of its " + std::to_string(wanted)
                                  + " must be"});
}

// Every two layouts differ in enough walls; few generated layouts share one region mix.
void checkLikeness(const std::vector<Kept>& kept, Faults& faults)
{
    std::map<RegionMix, std::vector<const ParsedBlock*>> mixes;
    for (std::size_t j = 0; j < kept.size(); ++j) {
        const Kept& later = kept[j];
        for (std::size_t i = 0; i < j; ++i) {
            if (wallsDifferEnough(kept[i].regions, later.regions))
                continue;
            const int n = later.block->puzzle.size;
            faults.push_back({later.block->headerLine,
                              later.block->header + ": its walls differ from those of "
                                  + kept[i].block->header + " in only "
                                  + std::to_string(wallDifference(kept[i].regions, later.regions))
                                  + " of " + std::to_string(interiorWallPositions(n))
                                  + " places, turned or mirrored to match best; at least "
                                  + std::to_string(LeastWallDifferencePercent) + "% must differ"});
        }
        if (later.printed)
            continue;
        auto& sharing = mixes[regionMix(later.regions)];
        if (static_cast<int>(sharing.size()) >= MostSharingOneMix) {
            std::string others;
            for (const ParsedBlock* other : sharing)
                others += (others.empty() ? "" : " and ") + other->header;
            faults.push_back({later.block->headerLine,
                              later.block->header + ": the region sizes "
                                  + regionSizes(later.regions) + " are those of " + others
                                  + " too; at most " + std::to_string(MostSharingOneMix)
                                  + " generated puzzles may share them"});
        }
        sharing.push_back(later.block);
    }
}

void checkSection(const ParsedSection& section, const Catalogue& lines, Faults& faults,
                  int& puzzles)
{
    const std::string name = "\"#" + std::to_string(section.size) + "\"";
    const int wanted = puzzlesInSection(section.size);
    if (section.blockCount != wanted)
        faults.push_back({section.countLine != 0 ? section.countLine : section.headerLine,
                          "the section " + name + " holds " + counted(section.blockCount, "puzzle") + "; the catalogue needs " + std::to_string(wanted)});

    std::map<CanonicalForm, const ParsedBlock*> forms;
    std::vector<Kept> kept;
    int largestSeen = 0;
    for (const ParsedBlock& block : section.blocks) {
        ++puzzles;
        const bool printed = block.puzzle.number == wanted;
        if (printed)
            checkVerbatim(block, lines, faults);
        const Regions regions = findRegions(block.puzzle);
        const std::size_t before = faults.size();
        checkLayoutAndSolution(block, regions, faults);
        if (faults.size() != before)
            continue;
        const Tier tier = checkGradedSolving(block, regions, faults);
        if (tier == Tier::TooHard)
            continue;
        for (const auto& row : block.puzzle.solution)
            for (const auto digit : row)
                largestSeen = std::max<int>(largestSeen, digit);
        const auto [known, fresh] = forms.emplace(canonicalForm(block.puzzle, regions), &block);
        if (!fresh) {
            faults.push_back({block.headerLine, block.header + ": the same puzzle as "
                                                    + known->second->header
                                                    + ", turned or mirrored"});
            continue;
        }
        if (!printed)
            checkGenerated(block, regions, tier, faults);
        kept.push_back({&block, regions, tier, printed});
    }
    if (largestSeen != 0 && largestSeen != largestDigit(section.size))
        faults.push_back({section.headerLine, "the largest solution digit in the section " + name
                                                  + " is " + std::to_string(largestSeen)
                                                  + "; it must be "
                                                  + std::to_string(largestDigit(section.size))});
    // Tiers are counted only over a whole section; a missing or faulty puzzle is reported
    // on its own already.
    if (static_cast<int>(kept.size()) == wanted && section.blockCount == wanted)
        checkTierQuotas(section, kept, faults);
    checkLikeness(kept, faults);
}

}  // namespace

CheckReport checkCatalogueText(std::string_view text)
{
    ParsedCatalogue catalogue = readCatalogue(text);
    CheckReport report;
    report.faults = std::move(catalogue.faults);
    // A file that is broken beyond reading gets no further checks.
    const bool readable = report.faults.size() < MaxReportedFaults;
    if (readable) {
        const Catalogue lines = catalogueLines(text);
        for (const ParsedSection& section : catalogue.sections)
            checkSection(section, lines, report.faults, report.puzzles);
    }
    std::stable_sort(report.faults.begin(), report.faults.end(),
                     [](const Fault& a, const Fault& b) { return a.line < b.line; });
    // The reader stops at this many faults; the rules of a mangled file could add as many again.
    if (readable && report.faults.size() > MaxReportedFaults) {
        report.faults.resize(MaxReportedFaults);
        report.faults.push_back({report.faults.back().line, "too many faults; the rest are not shown"});
    }
    return report;
}

std::string formatFault(std::string_view fileName, const Fault& fault)
{
    std::string text(fileName);
    text += ':';
    text += std::to_string(fault.line);
    text += ": ";
    text += fault.text;
    return text;
}

}  // namespace quimbel::tools
