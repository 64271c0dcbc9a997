#pragma once

#include <QHashFunctions>

#include <optional>

namespace vantoro {

// Hashes an absent value apart from every present one.
template<typename T>
size_t qHashOptional(const std::optional<T>& value, size_t seed)
{
    if (!value)
        return ::qHash(false, seed);
    return qHashMulti(seed, true, *value);
}

} // namespace vantoro
