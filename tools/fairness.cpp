// The pacing and redundancy rules of generated puzzles.
#include "fairness.h"

#include "puzzle_logic/format.h"
#include "region_mix.h"
#include "wording.h"

namespace quimbel::tools {

namespace {

// Shares of all cells: size 6 allows 7 trivial cells of 36, since 800 > 720 refuses an eighth, and
// size 8 allows 19 of 64.
constexpr int MostTrivialPercent = 20;
constexpr int MostTrivialPercentAtEight = 30;
// A share of the cells still open at the start, not of the whole board.
constexpr int MostFirstRoundPercent = 20;
// A first round of one cell is a needle in a haystack; larger boards open with more.
constexpr int leastFirstRound(int n) { return n >= 7 ? 3 : 2; }
// At most a quarter of the rounds may place a single cell.
constexpr int MostSingleCellRoundsPerFour = 1;

}  // namespace

bool oneCellRegionsFit(const Regions& regions)
{
    // Multiplying both sides avoids the rounding of a division. At size 7 the limit is 12 * 49 =
    // 588, so 5 one-cell regions pass as 500 and 6 fail as 600.
    return 100 * regionMix(regions)[1] <= MostOneCellPercent * regions.size * regions.size;
}

// Tests every rule without stopping at the first broken one, so the check can list them all; the
// generator just asks whether the list is empty. The grade must come from this puzzle's own
// givens.
std::vector<std::string> pacingFaults(const Puzzle& puzzle, const Regions& regions,
                                      const Grade& grade)
{
    std::vector<std::string> faults;
    const int n = puzzle.size;
    const int cells = n * n;
    if (!oneCellRegionsFit(regions))
        faults.push_back(std::to_string(regionMix(regions)[1]) + " one-cell regions; at most "
                         + std::to_string(MostOneCellPercent) + "% of the "
                         + std::to_string(cells) + " cells may be");
    const int trivialPercent = n == 8 ? MostTrivialPercentAtEight : MostTrivialPercent;
    if (100 * grade.trivial > trivialPercent * cells)
        faults.push_back(std::to_string(grade.trivial)
                         + " trivial cells (givens and one-cell regions); at most "
                         + std::to_string(trivialPercent) + "% of the " + std::to_string(cells)
                         + " cells may be");
    // A first moment after round 0 means that singles alone placed nothing at the start.
    if (!grade.moments.empty() && grade.moments.front().afterRound == 0)
        faults.push_back("the solve is stuck before its first round; a puzzle opens with singles");
    if (grade.firstRound < leastFirstRound(n))
        faults.push_back("the first round places " + counted(grade.firstRound, "cell")
                         + "; at least " + std::to_string(leastFirstRound(n))
                         + " must fall at once at size " + std::to_string(n));
    // With 30 open cells 6 may fall at once, and 7 are too many. Together with the least first
    // round of 3, a size 7 puzzle needs at least 15 open cells.
    if (100 * grade.firstRound > MostFirstRoundPercent * grade.open)
        faults.push_back("the first round places " + std::to_string(grade.firstRound) + " of "
                         + std::to_string(grade.open) + " open cells; at most "
                         + std::to_string(MostFirstRoundPercent) + "% may fall at once");
    if (grade.rounds < n)
        faults.push_back("solved in " + std::to_string(grade.rounds) + " rounds; at least "
                         + std::to_string(n) + " are needed at size " + std::to_string(n));
    // Of 10 rounds 2 may place a single cell, as 8 is not above 10, but 3 may not, as 12 is.
    if (4 * grade.singleCellRounds > MostSingleCellRoundsPerFour * grade.rounds)
        faults.push_back(std::to_string(grade.singleCellRounds) + " of "
                         + std::to_string(grade.rounds)
                         + " rounds place a single cell; at most a quarter may");
    const int moments = static_cast<int>(grade.moments.size());
    // Easy and medium puzzles have no least number of moments.
    if (grade.tier == Tier::Hard && moments < LeastHardMoments)
        faults.push_back("hard, but its solve gets stuck " + counted(moments, "time")
                         + "; a hard puzzle needs at least " + std::to_string(LeastHardMoments)
                         + " moments that distance elimination or subsets resolve");
    return faults;
}

// Tries the givens one at a time in their listed order and stops at the first that can go.
int redundantGiven(const Puzzle& puzzle, const Regions& regions, Tier tier)
{
    const int count = static_cast<int>(puzzle.givens.size());
    // At the least number nothing may be removed, so a size 5 puzzle with 2 givens is never
    // searched.
    if (count <= givenRange(puzzle.size).least)
        return -1;
    // A puzzle the graded solver finishes has exactly one solution, so no count is needed.
    std::vector<Given> rest;
    for (int i = 0; i < count; ++i) {
        // Refilled from the full list each time, so each trial lacks exactly one given.
        rest.assign(puzzle.givens.begin(), puzzle.givens.end());
        rest.erase(rest.begin() + i);
        // Relies on the tiers being ordered with TooHard last: a puzzle that gets stuck then
        // compares above the tier and its given stays.
        if (gradePuzzle(regions, rest).tier <= tier)
            return i;
    }
    return -1;
}

}  // namespace quimbel::tools
