// The grade listing of a catalogue.
#include "grade_report.h"

#include "puzzle_logic/format.h"
#include "puzzle_logic/grading.h"
#include "region_mix.h"
#include "rules.h"
#include "wording.h"

#include <array>

namespace quimbel::tools {

namespace {

// Grades the blocks of a parsed catalogue and writes one line for each, followed by a line of tier
// counts for each section. gradeReport finds a block's regions and hands both to gradeBlock, which
// turns away regions and givens that break its checks before it calls gradePuzzle, and returns
// either a grade or a fault. A refused block still gets its line and can pass its fault to the
// caller, but it is left out of the tier counts.
std::string percent(int part, int whole)
{
    // Adding half of whole before the integer division rounds to the nearest percent: 2 of 3 gives
    // (200 + 1) / 3 = 67. A whole of 0, as with no open cells, gives 0% instead of a division by
    // zero.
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
    return grade.moments.empty() ? text : text + ")";
}

}  // namespace

BlockGrade gradeBlock(const ParsedBlock& block, const Regions& regions)
{
    BlockGrade result;
    // Every refusal goes through here, so a fault's text always starts with the header, a colon
    // and a space; gradeReport relies on that length to cut the prefix off.
    const auto fail = [&](int line, const std::string& text) {
        result.fault = {line, block.header + ": " + text};
        return result;
    };
    for (int region = 0; region < regions.count; ++region)
        if (regions.cellCount(region) > MaxPuzzleSize)
            return fail(block.headerLine, regionName(regions, region) + " has "
                                              + std::to_string(regions.cellCount(region))
                                              + " cells, more than the digits 1 to "
                                              + std::to_string(MaxPuzzleSize) + " can fill");
    const std::vector<Given>& givens = block.puzzle.givens;
    for (std::size_t i = 0; i < givens.size(); ++i) {
        const Given& given = givens[i];
        const int region = regions.regionOf[cellIndex(block.puzzle.size, given.row, given.column)];
        // A region of k cells takes the digits 1 to k, so a given 4 in a region of three cells is
        // refused.
        if (given.digit > regions.cellCount(region))
            return fail(block.givenLine(i), "given " + givenText(given) + " cannot stand in "
                                                + regionName(regions, region) + ", which has "
                                                + counted(regions.cellCount(region), "cell"));
        // Only earlier givens are compared, so a repeated cell is reported once, at the later
        // line, which names the earlier one.
        for (std::size_t earlier = 0; earlier < i; ++earlier)
            if (givens[earlier].column == given.column && givens[earlier].row == given.row)
                return fail(block.givenLine(i), "given " + givenText(given)
                                                    + " names the same cell as line "
                                                    + std::to_string(block.givenLine(earlier)));
    }
    result.grade = gradePuzzle(regions, givens);
    // A contradiction shows only after grading. The fault then makes graded() false, although
    // result.grade has been filled in.
    if (result.grade.contradiction)
        return fail(block.headerLine, "the givens contradict one another");
    return result;
}

std::vector<std::string> gradeReport(const ParsedCatalogue& catalogue, Faults* ungraded)
{
    std::vector<std::string> lines;
    for (const ParsedSection& section : catalogue.sections) {
        std::array<int, 4> tiers{};
        for (const ParsedBlock& block : section.blocks) {
            const Regions regions = findRegions(block.puzzle);
            // Drops the opening bracket of the header: "[6-20" is listed as "6-20".
            const std::string id = block.header.substr(1);
            const BlockGrade graded = gradeBlock(block, regions);
            if (!graded.graded()) {
                lines.push_back(id + "  not graded: " + graded.fault.text.substr(block.header.size() + 2));
                if (ungraded != nullptr)
                    ungraded->push_back(graded.fault);
                continue;
            }
            const Grade& grade = graded.grade;
            // The tier's numeric value is the index, so tiers needs one slot for each Tier value,
            // and the loop below prints them in that same order.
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
