// Small hand-drawn puzzles for the tool's tests, in the notation all puzzle tests share.
#pragma once

#include "puzzle_pictures.h"

namespace quimbel::tools::testing {

using quimbel::testing::drawnPuzzle;

}  // namespace quimbel::tools::testing
