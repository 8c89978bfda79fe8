// Random picks whose results depend only on the generator's output, so a seed makes the same
// blocks with any standard library.
#pragma once

#include "puzzle_logic/random.h"

#include <array>
#include <cstddef>

namespace quimbel::tools {

// A number from 0 to n - 1; n must be at least 1. The slight modulo bias does not matter here.
inline int pickBelow(RandomSource& random, int n)
{
    return static_cast<int>(random() % static_cast<RandomSource::result_type>(n));
}

template <typename T, std::size_t N>
void shuffleFirst(std::array<T, N>& items, int count, RandomSource& random)
{
    for (int i = count - 1; i > 0; --i) {
        const int j = pickBelow(random, i + 1);
        const T swapped = items[i];
        items[i] = items[j];
        items[j] = swapped;
    }
}

}  // namespace quimbel::tools
