#pragma once

#include "application/follow/attempt_follow_policy.h"

#include <chrono>

namespace vantoro {

// Failures in a row of one import's polls, lookups or resume reads stretch its next wait:
// the second doubles it, each further one doubles again, never past `kMaxDelay`.
class ResumeImportBackoff {
public:
    static constexpr std::chrono::milliseconds kMaxDelay{30'000};

    explicit ResumeImportBackoff(int failuresInARow = 0)
        : m_failuresInARow(failuresInARow)
    {
    }

    // The pace of waits that start from `base`, as a follow's policy.
    [[nodiscard]] static AttemptFollowPolicy pace(std::chrono::milliseconds base);

    [[nodiscard]] std::chrono::milliseconds delay(std::chrono::milliseconds base) const;
    [[nodiscard]] int failuresInARow() const { return m_failuresInARow; }
    void record(bool succeeded) { m_failuresInARow = succeeded ? 0 : m_failuresInARow + 1; }

private:
    int m_failuresInARow = 0;
};

} // namespace vantoro
