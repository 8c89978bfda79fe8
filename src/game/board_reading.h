// What the board's reading keys and its news say: regions, walls, rows, columns, what is left.
#pragma once

#include <cstdint>
#include <string>

#include "game/board.h"
#include "game/board_cursor.h"
#include "game/cell_names.h"
#include "game/enter_digit.h"

namespace quimbel {

// The region of cell (x, y) with its cells in reading order:
// "Gebiet C, 4 Felder: Zeile 1 Spalte 3 leer, Zeile 1 Spalte 4 2, ...".
std::string regionReading(const Board& board, const Regions& regions, std::int32_t x, std::int32_t y);

// The sides of cell (x, y) that close it off, in the order oben, rechts,
// unten, links: a wall inside the board is a "Wand", the board's frame a
// "Rand", so that a player can tell a region's border from the board's
// edge; "Wand rechts, Rand unten". "keine Wand" when every side is open.
std::string wallsReading(const Board& board, std::int32_t x, std::int32_t y);

// The contents of row y from the left, or of column x from the top:
// "Zeile 2: leer, 3, leer, 1".
std::string rowReading(const Board& board, std::int32_t y);
std::string columnReading(const Board& board, std::int32_t x);

// How many cells are empty ("12 Felder leer", "1 Feld leer", "kein Feld
// leer") and, only while ShowCorrect is on, how many entries are wrong
// ("2 falsch", "nichts falsch").
std::string progressReading(const Board& board);

// Why a digit could not go into a cell of an n x n board: "vorgegeben" on a
// given, "nur 1 bis 4" for a digit above MaxDigit; empty where it could, or
// where there is no cell.
std::string refusalReading(Refusal why, std::int32_t n);

// "Rand" when the step leaves the cursor where it is on an n x n board; empty when it moves.
std::string edgeReading(Cell cursor, CursorStep step, std::int32_t n);

// The board's own name, told apart from the size selector's: "Spielbrett 6 mal 6".
std::string boardName(std::int32_t n);

// A cell a hint filled, as the player hears it wherever the focus is: "Zeile 2, Spalte 3, 4".
std::string hintReading(const Board& board, std::int32_t x, std::int32_t y);

}  // namespace quimbel
