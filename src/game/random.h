// The random source that dealing and hints draw from; tests seed it to fix the sequence.
#pragma once

#include <cstdint>
#include <random>

namespace quimbel {

using RandomSource = std::mt19937;

// A uniform integer from 0 to n - 1; n must be at least 1.
inline std::int32_t randomBelow(RandomSource& random, std::int32_t n)
{
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(random);
}

// A uniform real in [0, 1).
inline double randomUnit(RandomSource& random)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(random);
}

}  // namespace quimbel
