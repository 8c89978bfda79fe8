// Shared helpers of the puzzle and dealing tests: blocks of the shipped catalogue, the board
// read back as a puzzle, board comparisons.
#pragma once

#include "puzzle_pictures.h"

#include "game/board.h"
#include "puzzle_logic/orientation.h"
#include "puzzles/catalogue.h"

#include <QMetaType>
#include <QString>

namespace quimbel::testing {

// The lines of section "#n", from its header to its "[" line.
Catalogue sectionLines(const Catalogue& catalogue, int n);
// The lines of block [n-k, header first, up to the line before the next "[".
Catalogue blockLines(const Catalogue& catalogue, int n, int k);
// A one-puzzle section "#n" holding block (renumbered as [n-1).
Catalogue oneBlockCatalogue(const Catalogue& block, int n);

// The puzzle the board holds: size, inner walls, solution and Givens in row order, then
// column order. It reads the board's cells from 1 on its own, so that it checks placing.
Puzzle puzzleOnBoard(const Board& board);

// The first difference between two boards, every grid position and value
// compared; empty when they are the same.
QString boardDifference(const Board& actual, const Board& expected);
// The same for the five grids and the size alone.
QString gridDifference(const Board& actual, const Board& expected);

// Block [n-k read, oriented and placed on a fresh board, its givens snapshot: the board a deal
// of that puzzle in that orientation leaves, LastPuzzle aside. An empty board when there is no
// such block.
Board readAndOriented(const Catalogue& catalogue, int n, int k, Orientation orientation);

// The first way in which a board differs from the state a deal leaves: nothing outside the
// board or on its border, Entries == Givens; empty when none. Whether its puzzle keeps the
// rules is the catalogue check's to prove.
QString dealtBoardFault(const Board& board);

}  // namespace quimbel::testing

Q_DECLARE_METATYPE(quimbel::Catalogue)
