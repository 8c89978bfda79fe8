// Dealing a puzzle from the catalogue, step by step.
#include "puzzles/deal.h"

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

namespace {

DealtBoard placed(Board board, const Puzzle& stored, const DealKey& key)
{
    const Puzzle oriented = orientedPuzzle(stored, key.orientation);
    board.LastPuzzle = key.number;
    placePuzzle(board, oriented);
    board.snapshotGivens();
    return {board, findRegions(oriented), key};
}

}  // namespace

std::optional<DealtBoard> dealBoard(Board current, const Catalogue& catalogue, std::int32_t n,
                                    RandomSource& random)
{
    // Everything is looked up before the board changes, so that a size without a section
    // leaves it as it was.
    const std::int32_t count = sectionCount(catalogue, n);
    if (count < 1)
        return std::nullopt;
    const std::int32_t k = choosePuzzle(count, current.LastPuzzle, random);
    const std::optional<Puzzle> stored = readPuzzle(catalogue, n, k);
    if (!stored)
        return std::nullopt;
    return placed(current, *stored, DealKey{n, k, chooseOrientation(random)});
}

std::optional<DealtBoard> dealAgain(Board current, const Catalogue& catalogue, const DealKey& key)
{
    const std::optional<Puzzle> stored = readPuzzle(catalogue, key.size, key.number);
    if (!stored)
        return std::nullopt;
    return placed(current, *stored, key);
}

DealResult dealPuzzle(Board& board, const Catalogue& catalogue, std::int32_t n,
                      RandomSource& random)
{
    const std::optional<DealtBoard> dealt = dealBoard(board, catalogue, n, random);
    if (!dealt)
        return DealResult::NoSection;
    board = dealt->board;
    return DealResult::Dealt;
}

}  // namespace quimbel
