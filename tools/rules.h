// The rules a single puzzle block must keep: regions, walls, distances, givens and solving.
#pragma once

#include "catalogue_reader.h"
#include "puzzle_logic/regions.h"

namespace quimbel::tools {

// Regions, walls, the distance rule, givens and their number; adds one fault per broken rule.
void checkLayoutAndSolution(const ParsedBlock& block, const Regions& regions, Faults& faults);

// A unique solution that elementary deduction finds; call only on a block that passed
// checkLayoutAndSolution.
void checkSolving(const ParsedBlock& block, const Regions& regions, Faults& faults);

}  // namespace quimbel::tools
