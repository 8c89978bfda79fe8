// Making new puzzles.
#include "generator.h"

#include "puzzle_logic/format.h"
#include "game/board.h"
#include "pick.h"
#include "puzzle_logic/regions.h"
#include "solver.h"

#include <algorithm>

namespace quimbel::tools {

namespace {

constexpr int LayoutTries = 20000;
constexpr long FillNodeBudget = 400;
constexpr int GivenOrderTries = 4;

// How often each region size is aimed at, shaped after the hand-made blocks: many single
// cells and many regions of the largest sizes.
int drawRegionSize(int size, RandomSource& random)
{
    static constexpr int weights[4][8] = {
        {0, 3, 2, 1, 4, 0, 0, 0},  // 5
        {0, 3, 2, 3, 6, 0, 0, 0},  // 6
        {0, 3, 1, 4, 3, 5, 0, 0},  // 7
        {0, 8, 2, 2, 6, 4, 2, 2},  // 8
    };
    const int* row = weights[size - 5];
    int total = 0;
    for (int k = 1; k <= 7; ++k)
        total += row[k];
    int draw = pickBelow(random, total);
    for (int k = 1; k <= 7; ++k) {
        if (draw < row[k])
            return k;
        draw -= row[k];
    }
    return 1;
}

// Grows regions from random seeds; the first one is aimed at the largest size.
bool randomLayout(int n, RandomSource& random, Puzzle& puzzle)
{
    constexpr std::uint8_t unset = 0xff;
    std::array<std::uint8_t, MaxCells> regionOf;
    regionOf.fill(unset);
    std::array<int, MaxCells> order;
    const int cells = n * n;
    for (int cell = 0; cell < cells; ++cell)
        order[cell] = cell;
    shuffleFirst(order, cells, random);

    std::uint8_t regionCount = 0;
    bool largestReached = false;
    for (int k = 0; k < cells; ++k) {
        const int seed = order[k];
        if (regionOf[seed] != unset)
            continue;
        const int target = regionCount == 0 ? MaxDigit(n) : drawRegionSize(n, random);
        const std::uint8_t region = regionCount++;
        std::array<int, MaxCells> members;
        int memberCount = 0;
        members[memberCount++] = seed;
        regionOf[seed] = region;
        while (memberCount < target) {
            std::array<int, 4 * MaxCells> frontier;
            int frontierCount = 0;
            for (int m = 0; m < memberCount; ++m) {
                const int cell = members[m];
                const int row = cell / n;
                const int column = cell % n;
                if (column > 0 && regionOf[cell - 1] == unset)
                    frontier[frontierCount++] = cell - 1;
                if (column + 1 < n && regionOf[cell + 1] == unset)
                    frontier[frontierCount++] = cell + 1;
                if (row > 0 && regionOf[cell - n] == unset)
                    frontier[frontierCount++] = cell - n;
                if (row + 1 < n && regionOf[cell + n] == unset)
                    frontier[frontierCount++] = cell + n;
            }
            if (frontierCount == 0)
                break;
            const int chosen = frontier[pickBelow(random, frontierCount)];
            regionOf[chosen] = region;
            members[memberCount++] = chosen;
        }
        if (memberCount == MaxDigit(n))
            largestReached = true;
    }
    if (!largestReached)
        return false;

    puzzle = Puzzle{};
    puzzle.size = n;
    for (int row = 0; row < n; ++row) {
        bool any = false;
        for (int column = 0; column + 1 < n; ++column) {
            const bool wall = regionOf[cellIndex(n, row, column)] != regionOf[cellIndex(n, row, column + 1)];
            puzzle.wallRight[row][column] = wall;
            any |= wall;
        }
        // A wall line may not be empty.
        if (!any)
            return false;
    }
    for (int column = 0; column < n; ++column) {
        bool any = false;
        for (int row = 0; row + 1 < n; ++row) {
            const bool wall = regionOf[cellIndex(n, row, column)] != regionOf[cellIndex(n, row + 1, column)];
            puzzle.wallBelow[column][row] = wall;
            any |= wall;
        }
        if (!any)
            return false;
    }
    return true;
}

// Givens from the solution until deduction finishes, then drops those it can do without.
bool chooseGivens(const Solver& solver, Puzzle& puzzle, RandomSource& random)
{
    const int n = puzzle.size;
    auto givenAt = [&](int cell) {
        return Given{cell % n, cell / n, puzzle.solution[cell / n][cell % n]};
    };
    SolverState state = solver.emptyState();
    solver.propagate(state);
    std::vector<Given> givens;
    while (state.open > 0) {
        std::array<int, MaxCells> open;
        int openCount = 0;
        for (int cell = 0; cell < n * n; ++cell)
            if (state.value[cell] == 0)
                open[openCount++] = cell;
        const Given given = givenAt(open[pickBelow(random, openCount)]);
        givens.push_back(given);
        if (!solver.place(state, cellIndex(n, given.row, given.column), given.digit)
            || !solver.propagate(state))
            return false;
    }
    std::array<int, MaxCells> order;
    const int count = static_cast<int>(givens.size());
    for (int i = 0; i < count; ++i)
        order[i] = i;
    shuffleFirst(order, count, random);
    std::array<bool, MaxCells> dropped{};
    for (int i = 0; i < count; ++i) {
        dropped[order[i]] = true;
        std::vector<Given> rest;
        for (int j = 0; j < count; ++j)
            if (!dropped[j])
                rest.push_back(givens[j]);
        if (!solver.deduce(rest).solved())
            dropped[order[i]] = false;
    }
    std::vector<Given> kept;
    std::array<bool, MaxCells> isGiven{};
    for (int j = 0; j < count; ++j)
        if (!dropped[j]) {
            kept.push_back(givens[j]);
            isGiven[cellIndex(n, givens[j].row, givens[j].column)] = true;
        }
    const GivenRange range = givenRange(n);
    if (static_cast<int>(kept.size()) > range.most)
        return false;
    // Up to the least number with givens deduction does not need; never in single cells,
    // which are 1 anyway.
    const Regions& regions = solver.regions();
    while (static_cast<int>(kept.size()) < range.least) {
        std::array<int, MaxCells> free;
        int freeCount = 0;
        for (int cell = 0; cell < n * n; ++cell)
            if (!isGiven[cell] && regions.cellCount(regions.regionOf[cell]) > 1)
                free[freeCount++] = cell;
        if (freeCount == 0)
            return false;
        const int cell = free[pickBelow(random, freeCount)];
        isGiven[cell] = true;
        kept.push_back(givenAt(cell));
    }
    puzzle.givens = std::move(kept);
    return true;
}

}  // namespace

std::optional<Puzzle> generatePuzzle(int size, RandomSource& random)
{
    if (size < 5 || size > 8)
        return std::nullopt;
    for (int attempt = 0; attempt < LayoutTries; ++attempt) {
        Puzzle puzzle;
        if (!randomLayout(size, random, puzzle))
            continue;
        const Regions regions = findRegions(puzzle);
        const Solver solver(regions);
        SolverState state = solver.emptyState();
        long budget = FillNodeBudget;
        if (!solver.propagate(state) || !solver.fillRandomly(state, random, budget))
            continue;
        for (int cell = 0; cell < size * size; ++cell)
            puzzle.solution[cell / size][cell % size] = state.value[cell];
        for (int tries = 0; tries < GivenOrderTries; ++tries)
            if (chooseGivens(solver, puzzle, random))
                return puzzle;
    }
    return std::nullopt;
}

}  // namespace quimbel::tools
