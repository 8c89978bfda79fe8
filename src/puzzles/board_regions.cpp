// The board's regions by flood fill over its walls.
#include "puzzles/board_regions.h"

#include "puzzle_logic/regions.h"
#include "puzzles/place_puzzle.h"

namespace quimbel {

BoardRegions boardRegions(const Board& board)
{
    BoardRegions named;
    const Puzzle puzzle = wallsOfBoard(board);
    const int n = puzzle.size;
    if (n < 1)
        return named;
    // The flood fill numbers the regions as it meets their first cell in
    // reading order, which is the order of the letters.
    const Regions regions = findRegions(puzzle);
    named.count = regions.count;
    for (int index = 0; index < n * n; ++index) {
        const Cell cell = cellAtReadingIndex(index, n);
        named.regionOf[cell.x][cell.y] = regions.regionOf[index];
    }
    for (int r = 0; r < regions.count; ++r)
        named.cellCount[r] = regions.cellCount(r);
    return named;
}

}  // namespace quimbel
