#pragma once

#include "application/follow/attempt_follow_policy.h"

#include <algorithm>
#include <chrono>

namespace vantoro {

// How often import batches and save attempts are looked at: 3 s, doubled per failed look
// in a row, at most four times.
struct KnowledgeImportPollingPolicy {
    static constexpr std::chrono::milliseconds kInterval{3'000};
    static constexpr int kMaxDoublings = 4;

    [[nodiscard]] static constexpr std::chrono::milliseconds delayAfter(int failures)
    {
        return kInterval * (1 << std::clamp(failures, 0, kMaxDoublings));
    }

    // A save attempt, with `left` of its time limit remaining: failed looks never end it, and
    // the last wait is cut to end at the limit, when it times out without a further look.
    [[nodiscard]] static AttemptFollowPolicy savePolicy(std::chrono::milliseconds left)
    {
        return {.phases = {{std::chrono::milliseconds(0), kInterval}},
                .maxDoublings = kMaxDoublings,
                .timeLimit = left,
                .limitRule = AttemptFollowLimit::lookOnTime};
    }
};

} // namespace vantoro
