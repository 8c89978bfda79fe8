// What a screen reader says about the board: region letters and each cell's spoken name.
#pragma once

#include <cstdint>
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

// Row, column, content, "vorgegeben" for a given, "korrekt" for a right
// entry while ShowCorrect is on, and the region:
// "Zeile 3, Spalte 2, 4, vorgegeben, Gebiet C, 4 Felder".
std::string cellName(const Board& board, const Regions& regions, std::int32_t x, std::int32_t y);

}  // namespace quimbel
