#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace vantoro {

// What a follow's time limit stops once the attempt has been followed that long.
enum class AttemptFollowLimit {
    arming, // no further wait is armed
    look, // nor does a wait that ends at or past the limit lead to a look
    lookOnTime, // as `look`, with the last wait cut to end at the limit, so the end is known on time
    lookDue, // no wait is armed whose look would fall after the limit
};

// When a new follow looks first.
enum class AttemptFollowStart {
    afterWait, // after the first wait
    atOnce,
    whenAsked, // at the first `lookNow`: a follow that only goes on while its looks say so
};

// How an attempt is followed until it ends: the wait between looks, by the time followed
// and the failed looks in a row, when to give up, and for how long at most.
struct AttemptFollowPolicy {
    // From `from` on, looks are `interval` apart.
    struct Phase {
        std::chrono::milliseconds from{0};
        std::chrono::milliseconds interval{0};
    };

    // Ascending by `from`, the first from 0.
    std::vector<Phase> phases{};
    // Failed looks in a row that still wait the plain interval; each one more doubles it.
    int failuresAtPlainPace = 0;
    int maxDoublings = 0;
    std::optional<std::chrono::milliseconds> maxInterval{};
    // The failed looks in a row that end the follow; 0 never gives up.
    int maxFailuresInARow = 0;
    std::optional<std::chrono::milliseconds> timeLimit{};
    AttemptFollowLimit limitRule = AttemptFollowLimit::arming;
    AttemptFollowStart start = AttemptFollowStart::afterWait;
    // Time followed is read from the wall clock, a clock set back counting as no time;
    // otherwise from the monotonic clock.
    bool countsWallTime = false;

    [[nodiscard]] std::chrono::milliseconds intervalAt(std::chrono::milliseconds followed, int failuresInARow) const;
};

} // namespace vantoro
