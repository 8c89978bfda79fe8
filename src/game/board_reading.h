// What the board's reading keys and its news say: regions, walls, rows, columns, what is left.
#pragma once

#include <cstdint>
#include <string>

#include "game/board.h"
#include "game/board_cursor.h"
#include "game/cell_names.h"
#include "game/change.h"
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

// The cells of row y from the left, or of column x from the top, each its
// region's letter and its state: "Zeile 2: A leer, A 3, B leer, C 1, falsch".
std::string rowReading(const Board& board, const Regions& regions, std::int32_t y);
std::string columnReading(const Board& board, const Regions& regions, std::int32_t x);

// How many cells are empty ("12 Felder leer", "1 Feld leer", "kein Feld
// leer") and, only while ShowCorrect is on, how many entries are wrong and
// where, the first three in reading order: "2 falsch: Zeile 1, Spalte 4;
// Zeile 2, Spalte 2", "5 falsch: ...; Zeile 3, Spalte 1 und 2 weitere",
// "nichts falsch".
std::string progressReading(const Board& board);

// What a change says wherever the focus is, given where the cursor is (none
// while the board has no focus): a played cell under the cursor its state
// ("2", "2, falsch"), any other cell with its place ("Zeile 2, Spalte 3, 4");
// an undo or a redo "Rückgängig: " or "Wiederholt: " and the place always; a
// new board its name, its empty and, with the highlight, its wrong cells
// ("Neues Spiel, Spielbrett 7 mal 7, 44 Felder leer"); an undone or redone
// switch its state ("Rückgängig: korrekte Einträge aus"). Empty for nothing,
// and for a switch the player flipped, which its check box says.
std::string changeReading(const Board& board, const Change& change, std::optional<Cell> cursor);

// Why "Hilfe geben" gave nothing: "gelöst", or "nur noch ein Feld offen";
// empty while it has cells to give.
std::string hintRefusalReading(const Board& board);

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
