#pragma once

#include <QString>

#include <algorithm>

namespace vantoro {

// Whether two secrets are equal, in time that depends only on the longer one's length, never
// on where they differ.
[[nodiscard]] inline bool constantTimeEqual(const QString& a, const QString& b)
{
    unsigned int difference = static_cast<unsigned int>(a.size() ^ b.size());
    const qsizetype length = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t left = i < a.size() ? a[i].unicode() : 0;
        const char16_t right = i < b.size() ? b[i].unicode() : 0;
        difference |= static_cast<unsigned int>(left ^ right);
    }
    return difference == 0;
}

} // namespace vantoro
