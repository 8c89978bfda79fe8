// Checking a filled puzzle against the rules.
#include "puzzle_logic/rules.h"

#include <array>

namespace quimbel {

namespace {

using Kind = RuleBreak::Kind;

void checkRegions(const Puzzle& puzzle, const Regions& regions, std::vector<RuleBreak>& breaks)
{
    const int n = puzzle.size;
    for (int region = 0; region < regions.count; ++region) {
        const int cells = regions.cellCount(region);
        if (cells > MaxDigit(n)) {
            const int first = regions.cells[regions.start[region]];
            breaks.push_back({.kind = Kind::RegionTooLarge, .region = region,
                              .column = first % n, .row = first / n, .digit = cells});
            continue;
        }
        std::array<bool, MaxPuzzleSize + 1> seen{};
        for (int i = regions.start[region]; i < regions.start[region + 1]; ++i) {
            const int cell = regions.cells[i];
            const int digit = puzzle.solution[cell / n][cell % n];
            const bool outside = digit < 1 || digit > cells;
            if (outside || seen[digit]) {
                breaks.push_back({.kind = outside ? Kind::DigitOutOfRegion : Kind::DigitRepeated,
                                  .region = region, .column = cell % n, .row = cell / n,
                                  .digit = digit});
                break;
            }
            seen[digit] = true;
        }
    }
}

void checkWalls(const Puzzle& puzzle, const Regions& regions, std::vector<RuleBreak>& breaks)
{
    const int n = puzzle.size;
    auto sameRegion = [&](int row, int column, int otherRow, int otherColumn) {
        return regions.regionOf[cellIndex(n, row, column)]
               == regions.regionOf[cellIndex(n, otherRow, otherColumn)];
    };
    for (int row = 0; row < n; ++row)
        for (int column = 0; column + 1 < n; ++column)
            if (puzzle.wallRight[row][column] && sameRegion(row, column, row, column + 1))
                breaks.push_back({.kind = Kind::WallInsideRegion, .column = column, .row = row});
    for (int column = 0; column < n; ++column)
        for (int row = 0; row + 1 < n; ++row)
            if (puzzle.wallBelow[column][row] && sameRegion(row, column, row + 1, column))
                breaks.push_back({.kind = Kind::WallInsideRegion, .column = column, .row = row,
                                  .below = true});
}

void checkDistances(const Puzzle& puzzle, std::vector<RuleBreak>& breaks)
{
    const int n = puzzle.size;
    for (int row = 0; row < n; ++row)
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                const int digit = puzzle.solution[row][a];
                if (puzzle.solution[row][b] == digit && clash(digit, a, b))
                    breaks.push_back({.kind = Kind::DigitsTooClose, .column = b, .row = row,
                                      .otherColumn = a, .otherRow = row, .digit = digit});
            }
    for (int column = 0; column < n; ++column)
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                const int digit = puzzle.solution[a][column];
                if (puzzle.solution[b][column] == digit && clash(digit, a, b))
                    breaks.push_back({.kind = Kind::DigitsTooClose, .column = column, .row = b,
                                      .otherColumn = column, .otherRow = a, .digit = digit});
            }
}

void checkGivens(const Puzzle& puzzle, std::vector<RuleBreak>& breaks)
{
    constexpr std::size_t none = ~std::size_t{0};
    std::array<std::array<std::size_t, MaxPuzzleSize>, MaxPuzzleSize> givenAt;
    for (auto& column : givenAt)
        column.fill(none);
    for (std::size_t i = 0; i < puzzle.givens.size(); ++i) {
        const Given& given = puzzle.givens[i];
        std::size_t& earlier = givenAt[given.column][given.row];
        if (earlier != none) {
            breaks.push_back({.kind = Kind::GivenRepeated, .column = given.column, .row = given.row,
                              .digit = given.digit, .given = i, .earlierGiven = earlier});
            continue;
        }
        earlier = i;
        if (given.digit != puzzle.solution[given.row][given.column])
            breaks.push_back({.kind = Kind::GivenDiffers, .column = given.column, .row = given.row,
                              .digit = given.digit, .given = i});
    }
}

}  // namespace

std::vector<RuleBreak> ruleBreaks(const Puzzle& puzzle, const Regions& regions)
{
    std::vector<RuleBreak> breaks;
    checkRegions(puzzle, regions, breaks);
    checkWalls(puzzle, regions, breaks);
    checkDistances(puzzle, breaks);
    checkGivens(puzzle, breaks);
    return breaks;
}

}  // namespace quimbel
