// The catalogue's line format and what the catalogue holds at each size.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quimbel {

// Rows and columns are one character each in the format, so no size can exceed 9.
inline constexpr int MaxPuzzleSize = 9;

// The sizes the catalogue holds, in the order of their sections.
inline constexpr int FirstCatalogueSize = 5;
inline constexpr int LastCatalogueSize = 8;

constexpr bool catalogueHolds(int n) { return n >= FirstCatalogueSize && n <= LastCatalogueSize; }

// How many puzzles the section of size n holds; 0 for a size without a section.
constexpr int puzzlesInSection(int n)
{
    switch (n) {
    case 5: return 1;
    case 6: return 21;
    case 7: return 20;
    case 8: return 6;
    default: return 0;
    }
}

struct GivenRange {
    int least = 0;
    int most = 0;
};

// How many givens a puzzle of size n has; {0, 0} for a size without a section.
constexpr GivenRange givenRange(int n)
{
    switch (n) {
    case 5: return {2, 2};
    case 6: return {2, 7};
    case 7: return {3, 12};
    case 8: return {12, 26};
    default: return {0, 0};
    }
}

// The largest digit of the catalogue's solutions at size n, and so the most cells a region
// may have; n - 1 at sizes without a section. It is also the largest digit a player can
// put into a cell: higher digits could never be right, so the click cycle skips them.
constexpr int MaxDigit(int n)
{
    switch (n) {
    case 6: return 4;
    case 7: return 5;
    default: return n - 1;
    }
}

// "#6" and "[6-21".
std::string sectionHeader(int n);
std::string blockHeader(int n, int k);
// The line that ends a section.
inline constexpr std::string_view SectionEnd = "[";

// A block runs until the next line that starts with "[": a block header or the section end.
constexpr bool endsBlock(std::string_view line) { return !line.empty() && line[0] == '['; }

// Where a block's lines lie, counted from its header line; row and column count from 0.
constexpr int verticalWallOffset(int row) { return 1 + row; }
constexpr int horizontalWallOffset(int n, int column) { return 1 + n + column; }
constexpr int solutionRowOffset(int n, int row) { return 1 + 2 * n + row; }
constexpr int firstGivenOffset(int n) { return 1 + 3 * n; }

// A given is four characters: column, row, '=' (not interpreted) and digit, as in "34=3".
inline constexpr std::size_t GivenLength = 4;
inline constexpr std::size_t GivenColumnAt = 0;
inline constexpr std::size_t GivenRowAt = 1;
inline constexpr std::size_t GivenMarkAt = 2;
inline constexpr std::size_t GivenDigitAt = 3;

// A digit character's value, or -1 for any other character.
constexpr int digitValue(char c) { return (c >= '0' && c <= '9') ? c - '0' : -1; }

// The value of a line of decimal digits (at most six, so that it cannot overflow),
// or -1 when the line holds anything else.
int numberValue(std::string_view line);

// A text cut into lines at each LF; a final line break adds no empty line.
struct TextLines {
    std::vector<std::string_view> lines;  // without the LF and without a carriage return before it
    std::size_t carriageReturns = 0;      // lines that ended in CR LF
    std::size_t firstCarriageReturn = 0;  // index of the first of them
    bool finalBreakMissing = false;       // the text does not end in LF
};
TextLines splitText(std::string_view text);

}  // namespace quimbel
