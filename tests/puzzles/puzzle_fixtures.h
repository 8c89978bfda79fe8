// Shared helpers of the puzzle tests: printed blocks, boards drawn as pictures, board comparisons.
#pragma once

#include "game/board.h"
#include "puzzle_logic/orientation.h"
#include "puzzles/catalogue.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace quimbel::testing {

// The whole 5 x 5 section, and three blocks from header to last given, line for line.
Catalogue printedSection5();
Catalogue printedBlock6_21();
Catalogue printedBlock7_20();
Catalogue printedBlock8_6();

// A board drawn as a picture: one letter per cell names its region (walls lie
// between different letters), digit rows give the solution, and givens holds
// (column, row, digit) triples written into Entries.
Board boardFromPicture(const QStringList& regions, const QStringList& solution,
                       const QList<int>& givens);

// The 5 x 5 puzzle as its table shows it, before the givens snapshot.
Board pictured5x5();

// The first difference between two boards, every grid position and value
// compared; empty when they are the same.
QString boardDifference(const Board& actual, const Board& expected);
// The same for the five grids and the size alone.
QString gridDifference(const Board& actual, const Board& expected);

// "as stored", "transposed, rows flipped", ...
QString describe(Orientation orientation);

// Block [n-k read into a fresh board, oriented and its givens snapshot: the board a deal
// of that puzzle in that orientation leaves, LastPuzzle aside.
Board readAndOriented(const Catalogue& catalogue, int n, int k, Orientation orientation);

// The lines of block [n-k, header first, up to the line before the next "[".
Catalogue blockLines(const Catalogue& catalogue, int n, int k);
// A one-puzzle section "#n" holding block (renumbered as [n-1).
Catalogue oneBlockCatalogue(const Catalogue& block, int n);
// The first way in which a dealt board breaks the puzzle library's rules or the state
// a deal leaves (nothing outside the board or on its border, Entries == Givens);
// empty when none.
QString dealtBoardFault(const Board& board);

}  // namespace quimbel::testing

Q_DECLARE_METATYPE(quimbel::Catalogue)
Q_DECLARE_METATYPE(quimbel::Orientation)
