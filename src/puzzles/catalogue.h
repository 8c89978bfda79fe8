// The built-in puzzle catalogue, compiled into the program.
#pragma once

#include "puzzle_logic/catalogue_lines.h"
#include "puzzle_logic/format.h"

namespace quimbel {

// The catalogue text compiled into the program, one entry per line.
const Catalogue& builtInCatalogue();

}  // namespace quimbel
