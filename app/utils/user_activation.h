#pragma once

#include <QtGlobal>

#include <optional>
#include <utility>

namespace vantoro {

// Whether a page's step comes from its user: a press of a key, button or finger on the page
// lets it take one such step for a short while after, as a browser's transient activation
// does. Times are monotonic milliseconds.
class UserActivation {
public:
    static constexpr qint64 kLifetimeMs = 5000;

    void grant(qint64 nowMs) { m_grantedAt = nowMs; }
    // True at most once per press, and only within its lifetime.
    [[nodiscard]] bool consume(qint64 nowMs)
    {
        const std::optional<qint64> grantedAt = std::exchange(m_grantedAt, std::nullopt);
        return grantedAt && nowMs >= *grantedAt && nowMs - *grantedAt <= kLifetimeMs;
    }

private:
    std::optional<qint64> m_grantedAt;
};

} // namespace vantoro
