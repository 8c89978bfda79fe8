// What the shipped catalogue holds at each size: how many puzzles and how many givens each.
#pragma once

namespace quimbel::tools {

struct GivenRange {
    int least = 0;
    int most = 0;
};

constexpr GivenRange givenRange(int size)
{
    switch (size) {
    case 5: return {2, 2};
    case 6: return {2, 7};
    case 7: return {3, 12};
    case 8: return {12, 26};
    default: return {0, 0};
    }
}

constexpr int puzzlesInSection(int size)
{
    switch (size) {
    case 5: return 1;
    case 6: return 21;
    case 7: return 20;
    case 8: return 6;
    default: return 0;
    }
}

}  // namespace quimbel::tools
