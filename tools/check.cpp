// Checking a whole catalogue text.
#include "check.h"

#include "canonical_form.h"
#include "catalogue_reader.h"
#include "fairness.h"
#include "likeness.h"
#include "line_index.h"
#include "printed_blocks.h"
#include "region_mix.h"
#include "rules.h"
#include "tier_quota.h"
#include "wording.h"

#include "puzzle_logic/catalogue_lines.h"
#include "puzzle_logic/format.h"
#include "puzzle_logic/grading.h"
#include "puzzle_logic/solver.h"

#include <algorithm>
#include <array>
#include <map>

namespace quimbel::tools {

namespace {

// A block that kept every rule of its own, with what the section-wide rules need of it.
struct Kept {
    // Points into section.blocks, which checkSection reads by const reference, so the pointer
    // stays good as long as kept is in use.
    const ParsedBlock* block = nullptr;
    Regions regions;
    Tier tier = Tier::TooHard;
    // Read together with the tier: checkTierQuotas counts it for hard puzzles alone.
    bool needsSubsets = false;
    bool printed = false;
};

// The printed block stands line for line and has no further givens.
void checkVerbatim(const ParsedBlock& block, const LineIndex& lines, Faults& faults)
{
    const auto& wanted = printedBlock(block.puzzle.size);
    // headerLine counts from 1 and LineIndex is indexed from 0, hence the step down here and the
    // at + 1 in the fault.
    const std::size_t first = static_cast<std::size_t>(block.headerLine - 1);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const std::size_t at = first + i;
        // A text that ends inside the block yields an empty line here, so lines is not indexed
        // past its end.
        const std::string_view line = at < lines.size() ? lines[at] : "";
        if (line != wanted[i]) {
            faults.push_back({static_cast<int>(at + 1),
                              block.header + ": the printed block reads \"" + std::string(wanted[i])
                                  + "\" here, not " + quoteLine(line)});
            // One missing or extra line shifts all that follow, so the first difference is
            // reported and the rest are left alone.
            return;
        }
    }
    // One header, three groups of size lines (vertical walls, horizontal walls, solution rows),
    // then a line per given: size 6 with 4 givens makes 1 + 18 + 4 = 23. The loop above stops at
    // wanted.size(), so surplus givens show up only in this count.
    const std::size_t blockLines = 1 + 3 * static_cast<std::size_t>(block.puzzle.size)
                                   + block.puzzle.givens.size();
    if (blockLines > wanted.size())
        faults.push_back({static_cast<int>(first + wanted.size() + 1),
                          block.header + ": the printed block ends before this line"});
}

// One solution, reached by the graded techniques; the grade, with TooHard after a fault.
Grade checkGradedSolving(const ParsedBlock& block, const Regions& regions, Faults& faults)
{
    const std::string where = block.header + ": ";
    // The messages tell apart none, one and more than one, so counting up to 2 is enough.
    const int solutions = Solver(regions).countSolutions(block.puzzle.givens, 2);
    if (solutions != 1) {
        faults.push_back({block.headerLine, where + (solutions == 0 ? "the givens admit no solution"
                                                                    : "the givens admit more than one solution")});
        // checkSection looks at the tier alone to drop a block, so this path depends on a default
        // Grade being TooHard.
        return Grade{};
    }
    const Grade grade = gradePuzzle(regions, block.puzzle.givens);
    if (grade.tier == Tier::TooHard)
        faults.push_back({block.headerLine, where + "singles, distance elimination and subsets get "
                                                    "stuck; the puzzle needs trial"});
    // A puzzle that got stuck is returned with its TooHard tier, so the caller needs one test for
    // both kinds of failure.
    return grade;
}

// Pacing and no given to spare; the printed blocks are exempt.
void checkGenerated(const ParsedBlock& block, const Regions& regions, const Grade& grade,
                    Faults& faults)
{
    const Tier tier = grade.tier;
    for (const std::string& fault : pacingFaults(block.puzzle, regions, grade))
        faults.push_back({block.headerLine, block.header + ": " + fault});
    // redundantGiven requires a single solution and a tier below TooHard; checkSection has dropped
    // blocks without these before it calls here. The result indexes the givens, so it also leads
    // to the line of the given.
    const int spare = redundantGiven(block.puzzle, regions, tier);
    if (spare >= 0)
        faults.push_back({block.givenLine(static_cast<std::size_t>(spare)),
                          block.header + ": given " + givenText(block.puzzle.givens[spare])
                              + " can go; without it the puzzle keeps one solution and stays "
                              + std::string(tierName(tier))});
}

// The section's tiers as its quota has them, and a hard puzzle that needs subsets where the
// quota asks for one.
void checkTierQuotas(const ParsedSection& section, const std::vector<Kept>& kept, Faults& faults)
{
    const TierQuota quota = tierQuota(section.size);
    std::array<int, 4> counts{};
    bool subsets = false;
    for (const Kept& puzzle : kept) {
        // The tier's numeric value is the index, so slots 0, 1 and 2 have to stay easy, medium and
        // hard, the order in which the message and the quota read them.
        ++counts[static_cast<int>(puzzle.tier)];
        subsets |= puzzle.tier == Tier::Hard && puzzle.needsSubsets;
    }
    const std::string name = "the section \"#" + std::to_string(section.size) + "\"";
    if (counts[0] != quota.puzzles[0] || counts[1] != quota.puzzles[1] || counts[2] != quota.puzzles[2])
        faults.push_back({section.headerLine,
                          name + " has " + std::to_string(counts[0]) + " easy, "
                              + std::to_string(counts[1]) + " medium and "
                              + std::to_string(counts[2]) + " hard puzzles; it needs "
                              + std::to_string(quota.puzzles[0]) + ", "
                              + std::to_string(quota.puzzles[1]) + " and "
                              + std::to_string(quota.puzzles[2])});
    // Independent of the counts above: a section with the right number of hard puzzles still fails
    // here if none of them needs subsets.
    if (quota.subsetsNeeded && !subsets)
        faults.push_back({section.headerLine,
                          name + " has no hard puzzle whose solve needs subsets; at least one must"});
}

// Every two puzzles differ in enough walls and solution digits; few generated layouts share
// one region mix.
void checkLikeness(const std::vector<Kept>& kept, Faults& faults)
{
    std::map<RegionMix, std::vector<const ParsedBlock*>> mixes;
    // Each pair is visited once, with the fault placed on the later block: the third puzzle is
    // compared with the first and the second.
    for (std::size_t j = 0; j < kept.size(); ++j) {
        const Kept& later = kept[j];
        const int n = later.block->puzzle.size;
        for (std::size_t i = 0; i < j; ++i) {
            // No continue follows this fault, so a pair alike in both solution and walls gets two
            // messages.
            if (!solutionsDifferEnough(kept[i].block->puzzle, later.block->puzzle))
                faults.push_back({later.block->headerLine,
                                  later.block->header + ": its solution agrees with that of "
                                      + kept[i].block->header + " in "
                                      + std::to_string(solutionAgreement(kept[i].block->puzzle,
                                                                         later.block->puzzle))
                                      + " of " + std::to_string(n * n)
                                      + " cells, turned or mirrored to match best; at most "
                                      + std::to_string(MostSolutionAgreementPercent) + "% may"});
            if (wallsDifferEnough(kept[i].regions, later.regions))
                continue;
            faults.push_back({later.block->headerLine,
                              later.block->header + ": its walls differ from those of "
                                  + kept[i].block->header + " in only "
                                  + std::to_string(wallDifference(kept[i].regions, later.regions))
                                  + " of " + std::to_string(interiorWallPositions(n))
                                  + " places, turned or mirrored to match best; at least "
                                  + std::to_string(LeastWallDifferencePercent) + "% must differ"});
        }
        // Printed blocks take part in the pair tests above but neither fill nor break the limit on
        // region mixes.
        if (later.printed)
            continue;
        auto& sharing = mixes[regionMix(later.regions)];
        // Tested before the block joins the list, so sharing holds earlier blocks only. If the
        // limit were 2, the third block with a mix would be the first to be reported.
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
        // A block over the limit is added as well, so the next one with the same mix names it
        // among the others.
        sharing.push_back(later.block);
    }
}

// Takes each block through layout and solution, graded solving and the duplicate test; one that
// fails drops out there, so later steps can rely on what earlier ones established. The rules over
// the whole section then look at the kept blocks.
void checkSection(const ParsedSection& section, const LineIndex& lines, Faults& faults,
                  int& puzzles)
{
    const std::string name = "\"#" + std::to_string(section.size) + "\"";
    const int wanted = puzzlesInSection(section.size);
    // blockCount includes malformed blocks, so a block with a format fault is not also reported as
    // missing. A countLine of 0 is no line number; the fault then goes to the section header.
    if (section.blockCount != wanted)
        faults.push_back({section.countLine != 0 ? section.countLine : section.headerLine,
                          "the section " + name + " holds " + counted(section.blockCount, "puzzle") + "; the catalogue needs " + std::to_string(wanted)});

    std::map<CanonicalForm, const ParsedBlock*> forms;
    std::vector<Kept> kept;
    int largestSeen = 0;
    for (const ParsedBlock& block : section.blocks) {
        ++puzzles;
        // The printed puzzle is the one with the highest number of its section, such as 21 at size
        // 6.
        const bool printed = block.puzzle.number == wanted;
        if (printed)
            checkVerbatim(block, lines, faults);
        const Regions regions = findRegions(block.puzzle);
        // Taken after checkVerbatim, so a block that merely departs from the printed text still
        // goes through the remaining checks.
        const std::size_t before = faults.size();
        checkLayoutAndSolution(block, regions, faults);
        // checkLayoutAndSolution returns nothing that is used here; a longer fault list is the
        // sign that the block failed. Solving it would build on walls or digits already known to
        // be wrong.
        if (faults.size() != before)
            continue;
        const Grade grade = checkGradedSolving(block, regions, faults);
        if (grade.tier == Tier::TooHard)
            continue;
        // Gathered before the duplicate test, so a repeated puzzle still counts towards the
        // largest digit.
        for (const auto& row : block.puzzle.solution)
            for (const auto digit : row)
                largestSeen = std::max<int>(largestSeen, digit);
        // emplace leaves an existing entry in place, so known leads to the first block with this
        // form and the message can name it.
        const auto [known, fresh] = forms.emplace(canonicalForm(block.puzzle, regions), &block);
        if (!fresh) {
            faults.push_back({block.headerLine, block.header + ": the same puzzle as "
                                                    + known->second->header
                                                    + ", turned or mirrored"});
            // A duplicate stays out of kept; otherwise checkLikeness would report the same pair
            // again.
            continue;
        }
        if (!printed)
            checkGenerated(block, regions, grade, faults);
        kept.push_back({&block, regions, grade.tier, grade.needsSubsets(), printed});
    }
    // 0 means that no block got as far as having its digits read, and then there is nothing to
    // judge.
    if (largestSeen != 0 && largestSeen != MaxDigit(section.size))
        faults.push_back({section.headerLine, "the largest solution digit in the section " + name
                                                  + " is " + std::to_string(largestSeen)
                                                  + "; it must be "
                                                  + std::to_string(MaxDigit(section.size))});
    // Tiers are counted only over a whole section; a missing or faulty puzzle is reported
    // on its own already.
    if (static_cast<int>(kept.size()) == wanted && section.blockCount == wanted)
        checkTierQuotas(section, kept, faults);
    // Runs for an incomplete section too, since it compares the puzzles that are there and does
    // not depend on their number.
    checkLikeness(kept, faults);
}

}  // namespace

CheckReport checkCatalogueText(std::string_view text)
{
    ParsedCatalogue catalogue = readCatalogue(text);
    CheckReport report;
    // Only the faults are moved out; the sections stay in catalogue, which must outlive the loop
    // below because kept blocks are reached by pointer.
    report.faults = std::move(catalogue.faults);
    // A file that is broken beyond reading gets no further checks.
    const bool readable = report.faults.size() < MaxReportedFaults;
    // When the reader has hit its limit, the section checks are skipped and report.puzzles stays
    // 0.
    if (readable) {
        const LineIndex lines(text);
        for (const ParsedSection& section : catalogue.sections)
            checkSection(section, lines, report.faults, report.puzzles);
    }
    // Section faults are found after the reader's, and some are placed on a header line after its
    // blocks were checked, so the list is not in line order yet. A stable sort keeps faults on one
    // line in the order they were found.
    std::stable_sort(report.faults.begin(), report.faults.end(),
                     [](const Fault& a, const Fault& b) { return a.line < b.line; });
    // The reader stops at this many faults; the rules of a mangled file could add as many again.
    if (readable && report.faults.size() > MaxReportedFaults) {
        // Cutting after the sort keeps the faults nearest the top of the file. The closing note
        // takes the line of the last one kept, so the order still holds, and the list ends with
        // 101 entries.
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
    // No line break is added; the caller has to end the line.
    return text;
}

}  // namespace quimbel::tools
