// The rules of a single puzzle block.
#include "rules.h"

#include "contents.h"
#include "game/board.h"
#include "solver.h"
#include "wording.h"

#include <array>
#include <string>

namespace quimbel::tools {

namespace {

std::string cellName(int column, int row)
{
    return "column " + std::to_string(column + 1) + ", row " + std::to_string(row + 1);
}

std::string givenText(const Given& given)
{
    return std::to_string(given.column + 1) + std::to_string(given.row + 1) + "="
           + std::to_string(given.digit);
}

void checkRegions(const ParsedBlock& block, const Regions& regions, Faults& faults)
{
    const Puzzle& puzzle = block.puzzle;
    const int n = puzzle.size;
    const std::string where = block.header + ": ";
    for (int region = 0; region < regions.count; ++region) {
        const int first = regions.cells[regions.start[region]];
        const std::string name = "the region at " + cellName(first % n, first / n);
        const int cells = regions.cellCount(region);
        if (cells > MaxDigit(n)) {
            faults.push_back({block.solutionLine(first / n),
                              where + name + " has " + std::to_string(cells) + " cells; at most "
                                  + std::to_string(MaxDigit(n)) + " are allowed at size "
                                  + std::to_string(n)});
            continue;
        }
        // Cells are listed in flood-fill order; report at the cell that breaks the rule.
        std::array<bool, 10> seen{};
        for (int i = regions.start[region]; i < regions.start[region + 1]; ++i) {
            const int cell = regions.cells[i];
            const int digit = puzzle.solution[cell / n][cell % n];
            std::string problem;
            if (digit > cells)
                problem = " holds " + std::to_string(digit) + " at " + cellName(cell % n, cell / n)
                          + ", but it has only " + counted(cells, "cell");
            else if (seen[digit])
                problem = " holds " + std::to_string(digit) + " twice, again at "
                          + cellName(cell % n, cell / n);
            if (!problem.empty()) {
                faults.push_back({block.solutionLine(cell / n), where + name + problem});
                break;
            }
            seen[digit] = true;
        }
    }
}

void checkWallsAreBorders(const ParsedBlock& block, const Regions& regions, Faults& faults)
{
    const Puzzle& puzzle = block.puzzle;
    const int n = puzzle.size;
    const std::string where = block.header + ": ";
    for (int row = 0; row < n; ++row)
        for (int column = 0; column + 1 < n; ++column)
            if (puzzle.wallRight[row][column]
                && regions.regionOf[cellIndex(n, row, column)]
                       == regions.regionOf[cellIndex(n, row, column + 1)]) {
                faults.push_back({block.verticalWallLine(row),
                                  where + "the wall right of " + cellName(column, row)
                                      + " lies inside one region"});
            }
    for (int column = 0; column < n; ++column)
        for (int row = 0; row + 1 < n; ++row)
            if (puzzle.wallBelow[column][row]
                && regions.regionOf[cellIndex(n, row, column)]
                       == regions.regionOf[cellIndex(n, row + 1, column)]) {
                faults.push_back({block.horizontalWallLine(column),
                                  where + "the wall below " + cellName(column, row)
                                      + " lies inside one region"});
            }
}

void checkDistances(const ParsedBlock& block, Faults& faults)
{
    const Puzzle& puzzle = block.puzzle;
    const int n = puzzle.size;
    const std::string where = block.header + ": ";
    auto tooClose = [&](int digit, int gap) { return gap <= digit; };
    for (int row = 0; row < n; ++row)
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                const int digit = puzzle.solution[row][a];
                if (puzzle.solution[row][b] == digit && tooClose(digit, b - a))
                    faults.push_back({block.solutionLine(row),
                                      where + "two " + std::to_string(digit) + "s in row "
                                          + std::to_string(row + 1) + ", columns "
                                          + std::to_string(a + 1) + " and " + std::to_string(b + 1)
                                          + ", need at least " + counted(digit, "cell")
                                          + " between them"});
            }
    for (int column = 0; column < n; ++column)
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                const int digit = puzzle.solution[a][column];
                if (puzzle.solution[b][column] == digit && tooClose(digit, b - a))
                    faults.push_back({block.solutionLine(b),
                                      where + "two " + std::to_string(digit) + "s in column "
                                          + std::to_string(column + 1) + ", rows "
                                          + std::to_string(a + 1) + " and " + std::to_string(b + 1)
                                          + ", need at least " + counted(digit, "cell")
                                          + " between them"});
            }
}

void checkGivens(const ParsedBlock& block, Faults& faults)
{
    const Puzzle& puzzle = block.puzzle;
    const std::string where = block.header + ": ";
    std::array<std::array<int, MaxPuzzleSize>, MaxPuzzleSize> lineOfGiven{};
    for (std::size_t i = 0; i < puzzle.givens.size(); ++i) {
        const Given& given = puzzle.givens[i];
        const int line = block.givenLine(i);
        int& earlier = lineOfGiven[given.column][given.row];
        if (earlier != 0) {
            faults.push_back({line, where + "given " + givenText(given) + " names the same cell as line "
                                        + std::to_string(earlier)});
            continue;
        }
        earlier = line;
        const int digit = puzzle.solution[given.row][given.column];
        if (given.digit != digit)
            faults.push_back({line, where + "given " + givenText(given)
                                        + " differs from the solution digit " + std::to_string(digit)});
    }
    const GivenRange range = givenRange(puzzle.size);
    const int count = static_cast<int>(puzzle.givens.size());
    if (count < range.least || count > range.most) {
        std::string allowed = std::to_string(range.least);
        if (range.most != range.least)
            allowed += " to " + std::to_string(range.most);
        faults.push_back({block.headerLine, where + counted(count, "given")
                                                + "; a puzzle of size "
                                                + std::to_string(puzzle.size) + " has " + allowed});
    }
}

}  // namespace

void checkLayoutAndSolution(const ParsedBlock& block, const Regions& regions, Faults& faults)
{
    checkRegions(block, regions, faults);
    checkWallsAreBorders(block, regions, faults);
    checkDistances(block, faults);
    checkGivens(block, faults);
}

void checkSolving(const ParsedBlock& block, const Regions& regions, Faults& faults)
{
    const Solver solver(regions);
    const std::string where = block.header + ": ";
    const int solutions = solver.countSolutions(block.puzzle.givens, 2);
    if (solutions != 1) {
        faults.push_back({block.headerLine, where + (solutions == 0 ? "the givens admit no solution"
                                                                    : "the givens admit more than one solution")});
        return;
    }
    const Deduction deduction = solver.deduce(block.puzzle.givens);
    if (!deduction.solved())
        faults.push_back({block.headerLine, where + "elementary deduction leaves "
                                                + counted(deduction.open, "cell")
                                                + " open; the puzzle needs guessing"});
}

}  // namespace quimbel::tools
