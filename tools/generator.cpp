// Making new puzzles aimed at a tier.
#include "generator.h"

#include "fairness.h"
#include "likeness.h"
#include "pick.h"
#include "region_mix.h"

#include "puzzle_logic/format.h"
#include "puzzle_logic/regions.h"
#include "puzzle_logic/solver.h"

#include <algorithm>
#include <bit>
#include <map>

namespace quimbel::tools {

namespace {

// Layouts are cheap to draw, and most are dropped before they are filled: a section's later
// puzzles need many to find one far enough from the others.
constexpr int LayoutTries = 200000;
// Fillings tried on one layout before another layout is drawn.
constexpr int FillTries = 20;
// Counts the open states fillRandomly visits in one filling; generateApart hands out a fresh
// budget for each try.
constexpr long FillNodeBudget = 400;

// Completes state with random choices, propagating after each; gives up when the node budget
// runs out.
bool fillRandomly(const Solver& solver, SolverState& state, RandomSource& random, long& nodeBudget)
{
    // Tested before the budget is charged, so a state that is already complete succeeds even when
    // nothing is left.
    if (state.open == 0)
        return true;
    // The budget is passed by reference and shared by the whole recursion, so it limits the total
    // work and not the depth. Starting from 400, the 401st open state brings it to -1 and ends the
    // search.
    if (--nodeBudget < 0)
        return false;
    const int cell = solver.mostConstrainedCell(state);
    std::array<int, MaxPuzzleSize> digits;
    int count = 0;
    // Bit d stands for digit d, and choices & (choices - 1) clears the lowest set bit: 0b10110
    // yields 1, 2 and 4.
    for (Candidates choices = state.candidates[cell]; choices;
         choices = static_cast<Candidates>(choices & (choices - 1)))
        digits[count++] = std::countr_zero(choices);
    shuffleFirst(digits, count, random);
    for (int i = 0; i < count; ++i) {
        // Each digit is tried on a copy, so a contradiction leaves state as it was for the next
        // digit.
        SolverState next = state;
        if (solver.place(next, cell, digits[i]) && solver.propagate(next)
            && fillRandomly(solver, next, random, nodeBudget)) {
            state = next;
            return true;
        }
        // Tells a spent budget from a dead end: a dead end moves on to the next digit, a spent
        // budget unwinds the whole recursion.
        if (nodeBudget < 0)
            return false;
    }
    return false;
}


// How often each region size is aimed at: mostly large regions, few single cells, which
// would only be free digits.
int drawRegionSize(int size, RandomSource& random)
{
    static constexpr int weights[4][8] = {
        {0, 1, 2, 2, 5, 0, 0, 0},  // 5
        {0, 1, 2, 3, 6, 0, 0, 0},  // 6
        {0, 1, 2, 3, 4, 5, 0, 0},  // 7
        {0, 1, 2, 2, 4, 4, 3, 3},  // 8
    };
    // The table has rows for sizes 5 to 8 only, so any other size would read outside it. Column k
    // is the weight of a region of k cells.
    const int* row = weights[size - 5];
    int total = 0;
    for (int k = 1; k <= 7; ++k)
        total += row[k];
    int draw = pickBelow(random, total);
    // Takes off one weight after another until the draw falls inside one. At size 5 the total is
    // 10, and a draw of 4 becomes 3, then 1, which is below the weight 2 of region size 3.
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
    // Region numbers count up from 0 and there are at most 64 cells at size 8, so 0xff cannot be
    // mistaken for a region.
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
    // Every cell comes up as a possible seed, so none is left without a region at the end.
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
            // Rebuilt after each added cell. A free cell that touches several members is listed
            // once for each, which makes it likelier to be chosen and favours compact shapes. Four
            // neighbours per member bound the array.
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
            // The region is boxed in and stays smaller than its target.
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
    // wallBelow is indexed by column first, the other way round from wallRight.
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

// Every cell given at first; then givens go in random order while the puzzle stays at or
// below the tier. A graded solver that finishes proves the solution unique on its way.
bool chooseGivens(const Regions& regions, Tier tier, Puzzle& puzzle, RandomSource& random)
{
    // Needs puzzle.solution filled in, since the givens take their digits from it. On failure
    // puzzle.givens is left untouched.
    const int n = puzzle.size;
    std::array<int, MaxCells> order;
    int count = 0;
    // One-cell regions are left out because their digit is free anyway and a given there would
    // tell nothing.
    for (int cell = 0; cell < n * n; ++cell)
        if (regions.cellCount(regions.regionOf[cell]) > 1)
            order[count++] = cell;
    shuffleFirst(order, count, random);
    std::array<bool, MaxCells> given{};
    for (int i = 0; i < count; ++i)
        given[order[i]] = true;
    auto givensOf = [&] {
        std::vector<Given> givens;
        // Scanning by cell index lists the givens row by row from left to right, whatever order
        // they were removed in.
        for (int cell = 0; cell < n * n; ++cell)
            if (given[cell])
                givens.push_back({cell % n, cell / n, puzzle.solution[cell / n][cell % n]});
        return givens;
    };
    int kept = count;
    const GivenRange range = givenRange(n);
    // Each given is tried once, and one that is put back stays. The comparison relies on TooHard
    // ranking above the other tiers, so a puzzle that gets stuck counts as a failed removal. The
    // result may lie below the tier; landsOnAim sorts that out later.
    for (int i = 0; i < count && kept > range.least; ++i) {
        given[order[i]] = false;
        if (gradePuzzle(regions, givensOf()).tier <= tier)
            --kept;
        else
            given[order[i]] = true;
    }
    // At size 6 the range is 2 to 7, so a puzzle that still needs 8 givens is turned down.
    if (kept > range.most)
        return false;
    puzzle.givens = givensOf();
    return true;
}

// What a new puzzle keeps apart from; each test runs as soon as what it looks at is made,
// so that a layout or filling that cannot be kept costs no givens search.
class Apart {
public:
    // Printed puzzles and those passed to generatePuzzle come with generated false: their walls
    // and digits are compared, but their region mix is not counted, as in checkLikeness.
    void add(const Puzzle& puzzle, const Regions& regions, bool generated)
    {
        puzzles_.push_back(puzzle);
        layouts_.push_back(regions);
        if (generated)
            ++mixes_[regionMix(regions)];
    }

    bool layoutFits(const Regions& regions) const
    {
        // A mix already at its limit rules the layout out with one lookup, before the comparison
        // with every other layout.
        const auto mix = mixes_.find(regionMix(regions));
        if (mix != mixes_.end() && mix->second >= MostSharingOneMix)
            return false;
        return std::all_of(layouts_.begin(), layouts_.end(),
                           [&](const Regions& other) { return wallsDifferEnough(regions, other); });
    }

    // Looks at the digits, so it can be asked only once the filling has been copied into puzzle.
    bool solutionFits(const Puzzle& puzzle) const
    {
        return std::all_of(puzzles_.begin(), puzzles_.end(),
                           [&](const Puzzle& other) { return solutionsDifferEnough(puzzle, other); });
    }

private:
    std::vector<Puzzle> puzzles_;
    std::vector<Regions> layouts_;
    std::map<RegionMix, int> mixes_;
};

bool landsOnAim(const Grade& grade, Aim aim)
{
    // The tier has to match exactly. A plain hard aim also accepts a puzzle that needs subsets.
    return grade.tier == aim.tier && (!aim.subsets || grade.needsSubsets());
}

// triedLayout, when given, is called before each layout is drawn.
std::optional<Puzzle> generateApart(int size, Aim aim, RandomSource& random, const Apart& apart,
                                    const std::function<void()>& triedLayout = {})
{
    // Subsets can be asked for with a hard tier only; other combinations end here, before any
    // layout is drawn.
    if (!catalogueHolds(size) || aim.tier == Tier::TooHard || (aim.subsets && aim.tier != Tier::Hard))
        return std::nullopt;
    for (int attempt = 0; attempt < LayoutTries; ++attempt) {
        if (triedLayout)
            triedLayout();
        Puzzle puzzle;
        if (!randomLayout(size, random, puzzle))
            continue;
        const Regions regions = findRegions(puzzle);
        // Both tests need the walls alone, so they come before the costlier filling and givens
        // search.
        if (!oneCellRegionsFit(regions) || !apart.layoutFits(regions))
            continue;
        const Solver solver(regions);
        bool filled = false;
        for (int fill = 0; fill < FillTries && !filled; ++fill) {
            SolverState state = solver.emptyState();
            long budget = FillNodeBudget;
            // A contradiction or a spent budget gives up the layout at once. Only a complete
            // filling that is too like an earlier solution leads to another try, up to 20 in all.
            if (!solver.propagate(state) || !fillRandomly(solver, state, random, budget))
                break;
            for (int cell = 0; cell < size * size; ++cell)
                puzzle.solution[cell / size][cell % size] = state.value[cell];
            filled = apart.solutionFits(puzzle);
        }
        if (!filled || !chooseGivens(regions, aim.tier, puzzle, random))
            continue;
        // chooseGivens keeps the tier at or below the aim but does not hand back a grade, so the
        // final givens are graded again.
        const Grade grade = gradePuzzle(regions, puzzle.givens);
        // The order matters: landsOnAim rules out TooHard, which redundantGiven must not be given.
        if (landsOnAim(grade, aim) && pacingFaults(puzzle, regions, grade).empty()
            && redundantGiven(puzzle, regions, aim.tier) < 0)
            return puzzle;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Puzzle> generatePuzzle(int size, Aim aim, RandomSource& random,
                                     const std::vector<Puzzle>& apartFrom)
{
    Apart apart;
    for (const Puzzle& puzzle : apartFrom)
        apart.add(puzzle, findRegions(puzzle), false);
    return generateApart(size, aim, random, apart);
}

// "eems" gives two easy aims, a medium one and a hard one that needs subsets. An unknown letter
// returns false with the aims read before it still in the list, so callers must heed the result.
bool aimsFromLetters(std::string_view letters, std::vector<Aim>& aims)
{
    aims.clear();
    for (const char letter : letters) {
        if (letter == 'e')
            aims.emplace_back(Tier::Easy);
        else if (letter == 'm')
            aims.emplace_back(Tier::Medium);
        else if (letter == 'h')
            aims.emplace_back(Tier::Hard);
        else if (letter == 's')
            aims.emplace_back(Tier::Hard, true);
        else
            return false;
    }
    return !aims.empty();
}

// Makes one puzzle per aim, in order, and returns all or none: if a single aim fails, those
// already made are dropped. Numbers count down from first, so three aims with first 20 give 20, 19
// and 18.
std::optional<std::vector<Puzzle>> generateSection(
    int size, const std::vector<Aim>& aims, unsigned seed, int first,
    const std::vector<Puzzle>& printed, const std::function<void(const SectionProgress&)>& progress)
{
    RandomSource random(seed);
    Apart apart;
    for (const Puzzle& puzzle : printed)
        apart.add(puzzle, findRegions(puzzle), false);
    std::vector<Puzzle> made;
    int number = first;
    SectionProgress sofar;
    std::function<void()> triedLayout;
    // Left empty without a progress callback, which generateApart tests for before calling it.
    if (progress)
        triedLayout = [&] {
            // Not reset between puzzles, so it is the running total of layouts tried for the
            // section.
            ++sofar.tries;
            progress(sofar);
        };
    for (const Aim aim : aims) {
        std::optional<Puzzle> puzzle = generateApart(size, aim, random, apart, triedLayout);
        if (!puzzle)
            return std::nullopt;
        // Added as generated before the next aim starts, so later puzzles keep their distance from
        // this one and its region mix counts towards the limit.
        apart.add(*puzzle, findRegions(*puzzle), true);
        puzzle->number = number--;
        made.push_back(*puzzle);
        sofar.made = static_cast<int>(made.size());
        if (progress)
            progress(sofar);
    }
    return made;
}

}  // namespace quimbel::tools
