// Medians and quartiles of benchmark samples.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quimbel::bench {

// The value below which the fraction q of the sorted values lie, interpolated.
inline double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const std::size_t below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

struct Spread {
    double median, low, high;  // median and the quartiles around it
};

inline Spread spreadOf(const std::vector<double>& values)
{
    return {quantile(values, 0.5), quantile(values, 0.25), quantile(values, 0.75)};
}

}  // namespace quimbel::bench
