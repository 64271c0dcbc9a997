#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vantoro::bench {

// The value below which `share` of `values` lie (nearest rank, no interpolation); 0 for none.
inline double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

} // namespace vantoro::bench
