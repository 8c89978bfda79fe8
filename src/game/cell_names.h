// What a screen reader says about the board: region letters and each cell's spoken name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/board.h"
#include "puzzle_logic/regions.h"

namespace quimbel {

// "A" to "Z", then "AA", "AB", ... as spreadsheet columns go.
std::string regionLetter(int region);

// "leer" or the digit of cell (x, y).
std::string cellContent(const Board& board, std::int32_t x, std::int32_t y);

// "1 Feld", "4 Felder".
std::string fieldCount(int count);

// "Zeile 3, Spalte 2": where cell (x, y) is.
std::string cellPlace(std::int32_t x, std::int32_t y);

// "Gebiet C, 4 Felder": the region's letter and size.
std::string regionTitle(const Regions& regions, int region);

// The content with what the highlight tells a sighted player: "2", and while
// ShowCorrect is on "2, korrekt" for a right entry and "2, falsch" for a wrong one.
std::string cellState(const Board& board, Cell cell);

// Row, column, content, "vorgegeben" for a given, "korrekt" or "falsch" for an
// entry while ShowCorrect is on, and the region:
// "Zeile 3, Spalte 2, 4, vorgegeben, Gebiet C, 4 Felder".
std::string cellName(const Board& board, const Regions& regions, std::int32_t x, std::int32_t y);

// The state and the region's letter: "leer, C", "2, falsch, A", which a screen
// reader reading a whole row says once per cell.
std::string briefCellName(const Board& board, const Regions& regions, Cell cell);

// A cell's name in the board's table: the cursor's cell (the focused one) in full,
// every other cell brief.
std::string tableCellName(const Board& board, const Regions& regions, Cell cell,
                          std::optional<Cell> cursor);

}  // namespace quimbel
