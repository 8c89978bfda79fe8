// The graded solver: singles in rounds, and the two elimination techniques when singles run out.
#include "puzzle_logic/grading.h"

#include "puzzle_logic/rules.h"
#include "puzzle_logic/solver.h"

#include <bit>

namespace quimbel {

namespace {

// How far a run may reach: naked singles only, both singles, or everything up to subsets.
enum class Reach { NakedSingles, Singles, Subsets };

struct Run {
    bool solved = false;
    bool contradiction = false;
    int rounds = 0;
    int firstRound = 0;
    int singleCellRounds = 0;
    std::vector<Moment> moments;
    int distanceSteps = 0;
    int subsetSteps = 0;
    std::array<std::uint8_t, MaxCells> filled{};
};

using Removals = std::array<Candidates, MaxCells>;

// Takes the removals out of the open cells; false when one empties a cell.
bool applyRemovals(SolverState& state, const Removals& removals, int cells, bool& changed)
{
    for (int cell = 0; cell < cells; ++cell) {
        if (state.value[cell] != 0 || !(state.candidates[cell] & removals[cell]))
            continue;
        state.candidates[cell] = static_cast<Candidates>(state.candidates[cell] & ~removals[cell]);
        changed = true;
        if (state.candidates[cell] == 0)
            return false;
    }
    return true;
}

class Grader {
public:
    explicit Grader(const Regions& regions) : regions_(regions), solver_(regions), n_(regions.size) {}

    Run run(SolverState state, Reach reach) const
    {
        Run result;
        finish(result, state, reach);
        result.solved = state.open == 0;
        result.filled = state.value;
        return result;
    }

private:
    void finish(Run& result, SolverState& state, Reach reach) const
    {
        bool stuck = false;
        while (state.open > 0) {
            std::array<std::uint8_t, MaxCells> singles{};
            int found = 0;
            if (!collectSingles(state, reach, singles, found)) {
                result.contradiction = true;
                return;
            }
            if (found > 0) {
                for (int cell = 0; cell < n_ * n_; ++cell)
                    if (singles[cell] != 0 && !solver_.place(state, cell, singles[cell])) {
                        result.contradiction = true;
                        return;
                    }
                if (++result.rounds == 1)
                    result.firstRound = found;
                result.singleCellRounds += found == 1 ? 1 : 0;
                stuck = false;
                continue;
            }
            if (reach != Reach::Subsets)
                break;
            if (!stuck)
                result.moments.push_back({result.rounds, Technique::Distance});
            stuck = true;
            bool changed = false;
            Removals removals{};
            distanceEliminations(state, removals);
            bool fine = applyRemovals(state, removals, n_ * n_, changed);
            if (changed) {
                ++result.distanceSteps;
            } else if (fine) {
                removals = Removals{};
                subsetEliminations(state, removals);
                fine = applyRemovals(state, removals, n_ * n_, changed);
                if (changed) {
                    ++result.subsetSteps;
                    result.moments.back().technique = Technique::Subsets;
                }
            }
            if (!fine) {
                result.contradiction = true;
                return;
            }
            if (!changed)
                break;
        }
    }

    // Every naked single, and with Singles or more every hidden single, of the current state.
    bool collectSingles(const SolverState& state, Reach reach,
                        std::array<std::uint8_t, MaxCells>& singles, int& found) const
    {
        for (int cell = 0; cell < n_ * n_; ++cell)
            if (state.value[cell] == 0 && std::has_single_bit(state.candidates[cell])) {
                singles[cell] = static_cast<std::uint8_t>(std::countr_zero(state.candidates[cell]));
                ++found;
            }
        if (reach == Reach::NakedSingles)
            return true;
        for (int region = 0; region < regions_.count; ++region) {
            for (Candidates needed = solver_.needed(state, region); needed;
                 needed = static_cast<Candidates>(needed & (needed - 1))) {
                const int digit = std::countr_zero(needed);
                int where = -1;
                int places = 0;
                for (int i = regions_.start[region]; i < regions_.start[region + 1]; ++i) {
                    const int cell = regions_.cells[i];
                    if (state.value[cell] == 0 && (state.candidates[cell] & bitOf(digit))) {
                        where = cell;
                        ++places;
                    }
                }
                if (places == 0)
                    return false;
                if (places > 1)
                    continue;
                if (singles[where] == 0) {
                    singles[where] = static_cast<std::uint8_t>(digit);
                    ++found;
                } else if (singles[where] != digit) {
                    return false;
                }
            }
        }
        return true;
    }

    // Two cells of one row or column that cannot both hold digit.
    bool within(int a, int b, int digit) const
    {
        const int rowA = a / n_, columnA = a % n_, rowB = b / n_, columnB = b % n_;
        if (rowA == rowB)
            return clash(digit, columnA, columnB);
        return columnA == columnB && clash(digit, rowA, rowB);
    }

    // T3: when every place for d in a region lies within reach of d from one outside cell,
    // that cell cannot hold d.
    void distanceEliminations(const SolverState& state, Removals& removals) const
    {
        for (int region = 0; region < regions_.count; ++region) {
            for (Candidates needed = solver_.needed(state, region); needed;
                 needed = static_cast<Candidates>(needed & (needed - 1))) {
                const int digit = std::countr_zero(needed);
                std::array<int, MaxPuzzleSize> places;
                int count = 0;
                for (int i = regions_.start[region]; i < regions_.start[region + 1]; ++i) {
                    const int cell = regions_.cells[i];
                    if (state.value[cell] == 0 && (state.candidates[cell] & bitOf(digit)))
                        places[count++] = cell;
                }
                if (count == 0)
                    continue;
                for (int outside = 0; outside < n_ * n_; ++outside) {
                    if (state.value[outside] != 0 || !(state.candidates[outside] & bitOf(digit))
                        || regions_.regionOf[outside] == region)
                        continue;
                    bool all = true;
                    for (int p = 0; p < count && all; ++p)
                        all = within(places[p], outside, digit);
                    if (all)
                        removals[outside] |= bitOf(digit);
                }
            }
        }
    }

    // T4: k cells of a region (2 <= k <= open - 2) whose candidates are k digits in all keep
    // those digits to themselves. This covers hidden subsets too: k digits confined to k
    // cells leave the other open - k cells with open - k digits in all, a naked subset whose
    // removals are exactly the hidden subset's.
    void subsetEliminations(const SolverState& state, Removals& removals) const
    {
        for (int region = 0; region < regions_.count; ++region) {
            std::array<int, MaxPuzzleSize> open;
            int m = 0;
            for (int i = regions_.start[region]; i < regions_.start[region + 1]; ++i)
                if (state.value[regions_.cells[i]] == 0)
                    open[m++] = regions_.cells[i];
            if (m < 4)
                continue;
            for (unsigned chosen = 1; chosen < (1u << m); ++chosen) {
                const int k = std::popcount(chosen);
                if (k < 2 || k > m - 2)
                    continue;
                Candidates together = 0;
                for (int i = 0; i < m; ++i)
                    if (chosen & (1u << i))
                        together |= state.candidates[open[i]];
                if (std::popcount(together) == k)
                    for (int i = 0; i < m; ++i)
                        if (!(chosen & (1u << i)))
                            removals[open[i]] |= together;
            }
        }
    }

    const Regions& regions_;
    Solver solver_;
    int n_;
};

}  // namespace

std::string_view tierName(Tier tier)
{
    switch (tier) {
    case Tier::Easy: return "easy";
    case Tier::Medium: return "medium";
    case Tier::Hard: return "hard";
    case Tier::TooHard: break;
    }
    return "too hard";
}

std::string_view techniqueName(Technique technique)
{
    return technique == Technique::Subsets ? "T4" : "T3";
}

bool Grade::needsSubsets() const
{
    for (const Moment& moment : moments)
        if (moment.technique == Technique::Subsets)
            return true;
    return false;
}

Grade gradePuzzle(const Regions& regions, const std::vector<Given>& givens)
{
    const Solver solver(regions);
    const int n = regions.size;
    Grade grade;
    SolverState start = solver.emptyState();
    std::array<bool, MaxCells> trivial{};
    for (const Given& given : givens) {
        const int cell = cellIndex(n, given.row, given.column);
        trivial[cell] = true;
        if (!solver.place(start, cell, given.digit))
            grade.contradiction = true;
    }
    for (int region = 0; region < regions.count; ++region) {
        if (regions.cellCount(region) != 1)
            continue;
        const int cell = regions.cells[regions.start[region]];
        trivial[cell] = true;
        if (!solver.place(start, cell, 1))
            grade.contradiction = true;
    }
    for (int cell = 0; cell < n * n; ++cell)
        grade.trivial += trivial[cell] ? 1 : 0;
    grade.open = n * n - grade.trivial;
    if (grade.contradiction)
        return grade;

    const Grader grader(regions);
    const Run full = grader.run(start, Reach::Subsets);
    grade.rounds = full.rounds;
    grade.firstRound = full.firstRound;
    grade.singleCellRounds = full.singleCellRounds;
    grade.moments = full.moments;
    grade.distanceSteps = full.distanceSteps;
    grade.subsetSteps = full.subsetSteps;
    grade.contradiction = full.contradiction;
    grade.filled = full.filled;
    if (!full.solved)
        return grade;
    if (grader.run(start, Reach::NakedSingles).solved)
        grade.tier = Tier::Easy;
    else if (grader.run(start, Reach::Singles).solved)
        grade.tier = Tier::Medium;
    else
        grade.tier = Tier::Hard;
    return grade;
}

}  // namespace quimbel
