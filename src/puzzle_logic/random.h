// The random source that dealing, hints and the catalogue tool draw from, and its uniform draws.
#pragma once

#include <cstdint>
#include <random>

namespace quimbel {

// The engine's output is fixed by the language standard; the draws below turn it into numbers
// with our own arithmetic, so that a seed gives the same game with any standard library.
using RandomSource = std::mt19937;

// A uniform integer from 0 to n - 1; n must be at least 1. Engine values below 2^32 mod n are
// drawn again, so that the values kept are a whole number of runs of n and none is favoured.
inline std::int32_t uniformBelow(RandomSource& random, std::int32_t n)
{
    const auto range = static_cast<std::uint32_t>(n);
    const std::uint32_t rejected = (0u - range) % range;
    for (;;) {
        const auto value = static_cast<std::uint32_t>(random());
        if (value >= rejected)
            return static_cast<std::int32_t>(value % range);
    }
}

// A uniform real in [0, 1) from one engine value: its 32 bits over 2^32, exact in a double.
inline double uniformUnit(RandomSource& random)
{
    return static_cast<double>(static_cast<std::uint32_t>(random())) * 0x1p-32;
}

}  // namespace quimbel
