// Telling what changed between two boards.
#include "game/change.h"

namespace quimbel {

namespace {

bool samePuzzle(const Board& a, const Board& b)
{
    return a.BoardSize == b.BoardSize && a.LastPuzzle == b.LastPuzzle && a.Solution == b.Solution
        && a.Givens == b.Givens && a.WallRight == b.WallRight && a.WallBelow == b.WallBelow;
}

}  // namespace

Change changeBetween(const Board& before, const Board& after)
{
    if (!samePuzzle(before, after))
        return {Change::Kind::Board};
    Change change;
    for (int x = 0; x < GridDim; ++x)
        for (int y = 0; y < GridDim; ++y) {
            if (before.Entries[x][y] == after.Entries[x][y])
                continue;
            if (change.kind == Change::Kind::Cell)
                return {Change::Kind::Board};
            change = {Change::Kind::Cell, Cell{x, y}};
        }
    if (change.kind == Change::Kind::Nothing && before.ShowCorrect != after.ShowCorrect)
        return {Change::Kind::Highlight};
    if (change.kind == Change::Kind::Cell && before.ShowCorrect != after.ShowCorrect)
        return {Change::Kind::Board};
    return change;
}

}  // namespace quimbel
