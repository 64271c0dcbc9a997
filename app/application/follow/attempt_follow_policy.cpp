#include "application/follow/attempt_follow_policy.h"

#include <algorithm>
#include <cstdint>

namespace vantoro {

namespace {

// Far more than any policy asks for, and far from overflowing the doubled interval.
constexpr int kMostDoublings = 30;

} // namespace

std::chrono::milliseconds AttemptFollowPolicy::intervalAt(std::chrono::milliseconds followed, int failuresInARow) const
{
    std::chrono::milliseconds interval{0};
    for (const Phase& phase : phases) {
        if (phase.from > followed)
            break;
        interval = phase.interval;
    }
    const int doublings = std::clamp(failuresInARow - failuresAtPlainPace, 0, std::clamp(maxDoublings, 0, kMostDoublings));
    interval *= std::int64_t{1} << doublings;
    return maxInterval ? std::min(interval, *maxInterval) : interval;
}

} // namespace vantoro
