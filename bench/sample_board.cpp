// A dealt board part-way through play, the same on every run.
#include "sample_board.h"

#include <stdexcept>
#include <string>

#include "puzzle_logic/random.h"
#include "puzzles/catalogue.h"
#include "puzzles/deal.h"

namespace quimbel::bench {

Board sampleBoard(int n)
{
    Board board;
    board.LastPuzzle = -1;
    // The seed depends on n alone, so each size repeats its own deal from run to run.
    RandomSource random(20240601u + unsigned(n));
    if (dealPuzzle(board, builtInCatalogue(), n, random) != DealResult::Dealt)
        throw std::runtime_error("no puzzle of size " + std::to_string(n));
    int open = 0;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            if (board.Givens[x][y] != 0)
                continue;
            const int solution = board.Solution[x][y];
            // Only open cells advance the count: the first gets its solution, the second a wrong
            // digit, the third stays as dealt, the fourth starts over.
            switch (open++ % 3) {
            case 0: board.Entries[x][y] = solution; break;
            // Steps to the next digit and wraps at the top: with a MaxDigit of 9, 4 becomes 5 and
            // 9 becomes 1.
            case 1: board.Entries[x][y] = solution % MaxDigit(n) + 1; break;
            default: break;
            }
        }
    }
    board.ShowCorrect = true;
    return board;
}

}  // namespace quimbel::bench
