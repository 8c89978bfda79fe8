// The grade listing of a catalogue.
#include "grade_report.h"

#include "puzzle_logic/format.h"
#include "puzzle_logic/grading.h"
#include "region_mix.h"

#include <array>

namespace quimbel::tools {

namespace {

// Adding half of whole before the division rounds to the nearest percent, so 1 of 8 gives (100 +
// 4) / 8 = 13. A whole of zero gives 0% instead of a division by zero.
std::string percent(int part, int whole)
{
    return std::to_string(whole == 0 ? 0 : (100 * part + whole / 2) / whole) + "%";
}

// "moments 2 (T3 after round 4, T4 after round 9)", or "moments 0".
std::string moments(const Grade& grade)
{
    std::string text = "moments " + std::to_string(grade.moments.size());
    for (std::size_t i = 0; i < grade.moments.size(); ++i) {
        text += i == 0 ? " (" : ", ";
        text += techniqueName(grade.moments[i].technique);
        text += " after round " + std::to_string(grade.moments[i].afterRound);
    }
    // The loop opens the bracket with the first moment, so it is closed only when there was one.
    return grade.moments.empty() ? text : text + ")";
}

}  // namespace

std::vector<std::string> gradeReport(const ParsedCatalogue& catalogue)
{
    std::vector<std::string> lines;
    for (const ParsedSection& section : catalogue.sections) {
        // Indexed by the numeric value of Tier, and started afresh for each section.
        std::array<int, 4> tiers{};
        for (const ParsedBlock& block : section.blocks) {
            const Regions regions = findRegions(block.puzzle);
            // Drops the header's opening character, so "[6-20" is listed as 6-20. The header must
            // not be empty, since substr(1) would throw.
            const std::string id = block.header.substr(1);
            // Such a block gets a line of its own but no grade, so it enters no tier count and the
            // section's counts can add up to fewer than its blocks.
            if (regions.largest() > MaxPuzzleSize) {
                lines.push_back(id + "  a region has " + std::to_string(regions.largest())
                                + " cells, more than digits can fill");
                continue;
            }
            const Grade grade = gradePuzzle(regions, block.puzzle.givens);
            ++tiers[static_cast<int>(grade.tier)];
            const int n = block.puzzle.size;
            lines.push_back(id + "  " + std::string(tierName(grade.tier)) + "  rounds "
                            + std::to_string(grade.rounds) + "  round 1 "
                            + percent(grade.firstRound, grade.open) + "  trivial "
                            + percent(grade.trivial, n * n) + "  givens "
                            + std::to_string(block.puzzle.givens.size()) + "  regions "
                            + regionSizes(regions) + "  single-cell rounds "
                            + std::to_string(grade.singleCellRounds) + "  " + moments(grade));
        }
        std::string counts = sectionHeader(section.size) + ":";
        // The bound must match the size of tiers, and the Tier values must run from 0 without gaps
        // for the cast to name the right count.
        for (int tier = 0; tier < 4; ++tier) {
            counts += tier == 0 ? " " : ", ";
            counts += std::to_string(tiers[tier]);
            counts += ' ';
            counts += tierName(static_cast<Tier>(tier));
        }
        lines.push_back(counts);
    }
    return lines;
}

}  // namespace quimbel::tools
