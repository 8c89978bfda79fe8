// The rules a single puzzle block must keep: regions, walls, distances and givens.
#pragma once

#include "catalogue_reader.h"
#include "puzzle_logic/regions.h"

#include <string>

namespace quimbel::tools {

// "the region at column 3, row 1": a region by its first cell in reading order.
std::string regionName(const Regions& regions, int region);

// Regions, walls, the distance rule, givens and their number; adds one fault per broken rule.
void checkLayoutAndSolution(const ParsedBlock& block, const Regions& regions, Faults& faults);

}  // namespace quimbel::tools
