// The strict catalogue reader: every line must keep the format, and each fault names its line.
#pragma once

#include "fault.h"
#include "puzzle_logic/puzzle.h"

#include <string>
#include <string_view>
#include <vector>

namespace quimbel::tools {

// A block that kept the line format. Its lines follow the header in a fixed order, so the
// line of any wall line, solution row or given can be worked out from headerLine.
struct ParsedBlock {
    Puzzle puzzle;
    int headerLine = 0;
    std::string header;  // "[6-21"

    int verticalWallLine(int row) const { return headerLine + verticalWallOffset(row); }
    int horizontalWallLine(int column) const
    {
        return headerLine + horizontalWallOffset(puzzle.size, column);
    }
    int solutionLine(int row) const { return headerLine + solutionRowOffset(puzzle.size, row); }
    int givenLine(std::size_t index) const
    {
        return headerLine + firstGivenOffset(puzzle.size) + static_cast<int>(index);
    }
};

struct ParsedSection {
    int size = 0;
    int headerLine = 0;
    int countLine = 0;
    int blockCount = 0;  // block headers seen, well formed or not
    std::vector<ParsedBlock> blocks;  // the well-formed ones
};

struct ParsedCatalogue {
    std::vector<ParsedSection> sections;
    Faults faults;
    int lineCount = 0;
};

// Reading stops after this many faults; beyond that the rest is noise.
inline constexpr std::size_t MaxReportedFaults = 100;

ParsedCatalogue readCatalogue(std::string_view text);

// A line as it may appear in a message: shortened, with unprintable bytes escaped.
std::string quoteLine(std::string_view line);

}  // namespace quimbel::tools
