// A dealt board part-way through play, the same on every run.
#pragma once

#include "game/board.h"

namespace quimbel::bench {

// A puzzle of size n from the built-in catalogue with a fixed orientation, its
// open cells filled in turn with a correct digit, a wrong digit or nothing,
// and ShowCorrect on: every kind of cell the drawing knows.
Board sampleBoard(int n);

}  // namespace quimbel::bench
