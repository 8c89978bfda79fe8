// The candidate-mask solver.
#include "puzzle_logic/solver.h"

#include "puzzle_logic/rules.h"

#include <bit>

namespace quimbel {

namespace {

bool strike(SolverState& state, int cell, Candidates bit)
{
    if (state.value[cell] != 0 || !(state.candidates[cell] & bit))
        return true;
    state.candidates[cell] = static_cast<Candidates>(state.candidates[cell] & ~bit);
    return state.candidates[cell] != 0;
}

}  // namespace

Solver::Solver(const Regions& regions) : regions_(regions), size_(regions.size) {}

SolverState Solver::emptyState() const
{
    SolverState state;
    const int cells = size_ * size_;
    for (int cell = 0; cell < cells; ++cell)
        state.candidates[cell] = digitsUpTo(regions_.cellCount(regions_.regionOf[cell]));
    state.open = cells;
    return state;
}

bool Solver::place(SolverState& state, int cell, int digit) const
{
    const Candidates bit = bitOf(digit);
    if (state.value[cell] != 0)
        return state.value[cell] == digit;
    if (!(state.candidates[cell] & bit))
        return false;
    state.value[cell] = static_cast<std::uint8_t>(digit);
    state.candidates[cell] = bit;
    --state.open;
    const int region = regions_.regionOf[cell];
    state.placedInRegion[region] |= bit;
    for (int i = regions_.start[region]; i < regions_.start[region + 1]; ++i)
        if (!strike(state, regions_.cells[i], bit))
            return false;
    const int row = cell / size_;
    const int column = cell % size_;
    for (int other = 0; other < size_; ++other) {
        if (other != column && clash(digit, column, other)
            && !strike(state, cellIndex(size_, row, other), bit))
            return false;
        if (other != row && clash(digit, row, other)
            && !strike(state, cellIndex(size_, other, column), bit))
            return false;
    }
    return true;
}

bool Solver::propagate(SolverState& state) const
{
    const int cells = size_ * size_;
    bool changed = true;
    while (changed && state.open > 0) {
        changed = false;
        for (int cell = 0; cell < cells; ++cell) {
            if (state.value[cell] == 0 && std::has_single_bit(state.candidates[cell])) {
                if (!place(state, cell, std::countr_zero(state.candidates[cell])))
                    return false;
                changed = true;
            }
        }
        for (int region = 0; region < regions_.count; ++region) {
            Candidates once = 0;
            Candidates twice = 0;
            const int first = regions_.start[region];
            const int last = regions_.start[region + 1];
            for (int i = first; i < last; ++i) {
                const int cell = regions_.cells[i];
                if (state.value[cell] != 0)
                    continue;
                twice |= once & state.candidates[cell];
                once |= state.candidates[cell];
            }
            const Candidates wanted = needed(state, region);
            if (wanted & ~once)
                return false;
            Candidates single = wanted & once & ~twice;
            while (single) {
                const int digit = std::countr_zero(single);
                single = static_cast<Candidates>(single & (single - 1));
                for (int i = first; i < last; ++i) {
                    const int cell = regions_.cells[i];
                    if (state.value[cell] == 0 && (state.candidates[cell] & bitOf(digit))) {
                        if (!place(state, cell, digit))
                            return false;
                        changed = true;
                        break;
                    }
                }
            }
        }
    }
    return true;
}

bool Solver::placeGivens(SolverState& state, const std::vector<Given>& givens) const
{
    for (const Given& given : givens)
        if (!place(state, cellIndex(size_, given.row, given.column), given.digit))
            return false;
    return propagate(state);
}

int Solver::mostConstrainedCell(const SolverState& state) const
{
    int best = -1;
    int bestCount = 99;
    for (int cell = 0; cell < size_ * size_; ++cell) {
        if (state.value[cell] != 0)
            continue;
        const int count = std::popcount(state.candidates[cell]);
        if (count < bestCount) {
            best = cell;
            bestCount = count;
            if (count == 2)
                break;
        }
    }
    return best;
}

int Solver::countFrom(const SolverState& state, int limit) const
{
    if (state.open == 0)
        return 1;
    const int cell = mostConstrainedCell(state);
    int found = 0;
    Candidates choices = state.candidates[cell];
    while (choices && found < limit) {
        const int digit = std::countr_zero(choices);
        choices = static_cast<Candidates>(choices & (choices - 1));
        SolverState next = state;
        if (place(next, cell, digit) && propagate(next))
            found += countFrom(next, limit - found);
    }
    return found;
}

int Solver::countSolutions(const std::vector<Given>& givens, int limit) const
{
    SolverState state = emptyState();
    if (limit <= 0 || !placeGivens(state, givens))
        return 0;
    return countFrom(state, limit);
}

}  // namespace quimbel
