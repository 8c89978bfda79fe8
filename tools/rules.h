// The rules a single puzzle block must keep: regions, walls, distances and givens.
#pragma once

#include "catalogue_reader.h"
#include "puzzle_logic/regions.h"

namespace quimbel::tools {

// Regions, walls, the distance rule, givens and their number; adds one fault per broken rule.
void checkLayoutAndSolution(const ParsedBlock& block, const Regions& regions, Faults& faults);

}  // namespace quimbel::tools
