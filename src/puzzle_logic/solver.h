// Candidate-mask solver: placing digits, naked and hidden singles, and counting solutions.
#pragma once

#include "puzzle_logic/puzzle.h"
#include "puzzle_logic/regions.h"

#include <vector>

namespace quimbel {

// Bit d set: digit d is still possible.
using Candidates = std::uint16_t;

constexpr Candidates bitOf(int digit) { return static_cast<Candidates>(1u << digit); }
// The digits 1..n, the candidates of a cell in a region of n cells.
constexpr Candidates digitsUpTo(int n) { return static_cast<Candidates>(((1u << (n + 1)) - 1) & ~1u); }

struct SolverState {
    std::array<Candidates, MaxCells> candidates{};
    std::array<std::uint8_t, MaxCells> value{};       // 0 = open
    std::array<Candidates, MaxCells> placedInRegion{}; // by region
    int open = 0;
};

class Solver {
public:
    // Every region must have at most 9 cells, so that its digits fit a mask.
    explicit Solver(const Regions& regions);

    // All cells open, each with the digits 1..n of its region.
    SolverState emptyState() const;
    // Puts digit into cell and strikes it from the region and from the cells it forbids
    // in its row and column; false on a contradiction.
    bool place(SolverState& state, int cell, int digit) const;
    // Naked singles and hidden singles in regions until nothing changes; false on a contradiction.
    bool propagate(SolverState& state) const;
    // Places the givens and propagates; false if they clash.
    bool placeGivens(SolverState& state, const std::vector<Given>& givens) const;

    // Number of solutions, counted up to limit.
    int countSolutions(const std::vector<Given>& givens, int limit) const;
    // The digits of region that are not placed yet.
    Candidates needed(const SolverState& state, int region) const
    {
        return static_cast<Candidates>(digitsUpTo(regions_.cellCount(region)) & ~state.placedInRegion[region]);
    }
    // The open cell with the fewest candidates, where a search branches best; -1 if none.
    int mostConstrainedCell(const SolverState& state) const;

private:
    int countFrom(const SolverState& state, int limit) const;

    const Regions& regions_;
    int size_;
};

}  // namespace quimbel
