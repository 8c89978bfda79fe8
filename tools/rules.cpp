// The rules of a single puzzle block.
#include "rules.h"

#include "wording.h"

#include "puzzle_logic/format.h"
#include "puzzle_logic/rules.h"

#include <array>
#include <string>

namespace quimbel::tools {

namespace {

// Turns the broken rules of one block into faults, each with a line of the file and a sentence.
// checkLayoutAndSolution takes the breaks from ruleBreaks, asks ruleLine for the place and
// ruleFault for the words, and then has checkGivenCount compare the number of givens with the
// size's range. Rows and columns are 0-based in the data and 1-based in the messages, so 1 is
// added wherever a position is written out.
std::string cellName(int column, int row)
{
    return "column " + std::to_string(column + 1) + ", row " + std::to_string(row + 1);
}

std::string ruleFault(const ParsedBlock& block, const Regions& regions, const RuleBreak& broken)
{
    const Puzzle& puzzle = block.puzzle;
    const int n = puzzle.size;
    const std::string cell = cellName(broken.column, broken.row);
    // The index is checked first because regionName uses it to look into start, where a negative
    // one would read out of bounds.
    const std::string region = broken.region >= 0 ? regionName(regions, broken.region) : "";
    const std::string digit = std::to_string(broken.digit);
    using Kind = RuleBreak::Kind;
    switch (broken.kind) {
    case Kind::RegionTooLarge:
        // For this kind, broken.digit carries the region's number of cells, not a digit.
        return region + " has " + std::to_string(broken.digit) + " cells; at most "
               + std::to_string(MaxDigit(n)) + " are allowed at size " + std::to_string(n);
    case Kind::DigitOutOfRegion:
        return region + " holds " + digit + " at " + cell + ", but it has only "
               + counted(regions.cellCount(broken.region), "cell");
    case Kind::DigitRepeated:
        return region + " holds " + digit + " twice, again at " + cell;
    case Kind::WallInsideRegion:
        return std::string("the wall ") + (broken.below ? "below " : "right of ") + cell
               + " lies inside one region";
    case Kind::DigitsTooClose: {
        // The pair shares either a row or a column. Digit 3 in row 1 at columns 0 and 2 reads "two
        // 3s in row 2, columns 1 and 3, need at least 3 cells between them".
        const bool inRow = broken.row == broken.otherRow;
        const std::string where = inRow
            ? "row " + std::to_string(broken.row + 1) + ", columns "
                  + std::to_string(broken.otherColumn + 1) + " and " + std::to_string(broken.column + 1)
            : "column " + std::to_string(broken.column + 1) + ", rows "
                  + std::to_string(broken.otherRow + 1) + " and " + std::to_string(broken.row + 1);
        return "two " + digit + "s in " + where + ", need at least " + counted(broken.digit, "cell")
               + " between them";
    }
    case Kind::GivenRepeated:
        return "given " + givenText(puzzle.givens[broken.given]) + " names the same cell as line "
               + std::to_string(block.givenLine(broken.earlierGiven));
    case Kind::GivenDiffers:
        return "given " + givenText(puzzle.givens[broken.given]) + " differs from the solution digit "
               + std::to_string(puzzle.solution[broken.row][broken.column]);
    }
    // Reached only by a kind that has no case above; the switch has no default, so a compiler can
    // warn when a new kind is not handled.
    return {};
}

// The line a broken rule is reported at: where the reader of the file would mend it.
int ruleLine(const ParsedBlock& block, const RuleBreak& broken)
{
    using Kind = RuleBreak::Kind;
    switch (broken.kind) {
    case Kind::WallInsideRegion:
        // Walls below cells are stored by column and walls to the right by row, so the two kinds
        // of line are looked up by different coordinates.
        return broken.below ? block.horizontalWallLine(broken.column)
                            : block.verticalWallLine(broken.row);
    case Kind::GivenRepeated:
    case Kind::GivenDiffers:
        return block.givenLine(broken.given);
    default:
        // Breaks about regions and digits are placed at the solution line of the row they name.
        return block.solutionLine(broken.row);
    }
}

void checkGivenCount(const ParsedBlock& block, Faults& faults)
{
    const Puzzle& puzzle = block.puzzle;
    const std::string where = block.header + ": ";
    const GivenRange range = givenRange(puzzle.size);
    const int count = static_cast<int>(puzzle.givens.size());
    if (count < range.least || count > range.most) {
        std::string allowed = std::to_string(range.least);
        // Equal bounds are written as one number, different ones as "least to most".
        if (range.most != range.least)
            allowed += " to " + std::to_string(range.most);
        faults.push_back({block.headerLine, where + counted(count, "given")
                                                + "; a puzzle of size "
                                                + std::to_string(puzzle.size) + " has " + allowed});
    }
}

}  // namespace

std::string regionName(const Regions& regions, int region)
{
    // A region is named after its first listed cell. Cell indexes are row * size + column, so at
    // size 6 index 15 gives column 3 and row 2, written "column 4, row 3".
    const int first = regions.cells[regions.start[region]];
    return "the region at " + cellName(first % regions.size, first / regions.size);
}

void checkLayoutAndSolution(const ParsedBlock& block, const Regions& regions, Faults& faults)
{
    // Faults are appended, so the caller can gather several blocks in one list.
    for (const RuleBreak& broken : ruleBreaks(block.puzzle, regions))
        faults.push_back({ruleLine(block, broken), block.header + ": " + ruleFault(block, regions, broken)});
    checkGivenCount(block, faults);
}

}  // namespace quimbel::tools
