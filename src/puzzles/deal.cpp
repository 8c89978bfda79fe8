// Dealing a puzzle from the catalogue, step by step.
#include "puzzles/deal.h"

#include "puzzles/board_regions.h"
#include "puzzles/catalogue.h"
#include "puzzles/place_puzzle.h"
#include "puzzles/read_puzzle.h"

namespace quimbel {

std::int32_t choosePuzzle(std::int32_t count, std::int32_t last, RandomSource& random)
{
    std::int32_t k = uniformBelow(random, count) + 1;
    while (k == last && count > 1)
        k = uniformBelow(random, count) + 1;
    return k;
}

Orientation chooseOrientation(RandomSource& random)
{
    Orientation orientation;
    orientation.transpose = uniformUnit(random) < 0.5;
    orientation.flipRows = uniformUnit(random) < 0.5;
    orientation.flipColumns = uniformUnit(random) < 0.5;
    return orientation;
}

DealResult dealPuzzle(Board& board, const Catalogue& catalogue, std::int32_t n,
                      RandomSource& random)
{
    // Everything is looked up before the board changes, so that a size without a section
    // leaves it as it was.
    const std::int32_t count = sectionCount(catalogue, n);
    if (count < 1)
        return DealResult::NoSection;
    const std::int32_t k = choosePuzzle(count, board.LastPuzzle, random);
    const std::optional<Puzzle> stored = readPuzzle(catalogue, n, k);
    if (!stored)
        return DealResult::NoSection;
    board.LastPuzzle = k;
    placePuzzle(board, orientedPuzzle(*stored, chooseOrientation(random)));
    board.snapshotGivens();
    return DealResult::Dealt;
}

std::optional<DealtBoard> dealBoard(Board current, const Catalogue& catalogue, std::int32_t n,
                                    RandomSource& random)
{
    if (dealPuzzle(current, catalogue, n, random) != DealResult::Dealt)
        return std::nullopt;
    const BoardRegions regions = boardRegions(current);
    return DealtBoard{current, regions};
}

}  // namespace quimbel
