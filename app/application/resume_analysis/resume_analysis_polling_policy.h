#pragma once

#include "application/follow/attempt_follow_policy.h"

#include <chrono>

namespace vantoro {

// How often a running analysis is looked at: often at first, when most finish, then less.
struct ResumeAnalysisPollingPolicy {
    static constexpr std::chrono::milliseconds kFastInterval{1'000};
    static constexpr std::chrono::milliseconds kMediumInterval{3'000};
    static constexpr std::chrono::milliseconds kSlowInterval{5'000};
    static constexpr std::chrono::milliseconds kFastPhaseEnd{30'000};
    static constexpr std::chrono::milliseconds kSlowPhaseStart{120'000};
    // Past this an attempt is left to the history; the service may still finish it.
    static constexpr std::chrono::milliseconds kMaxFollow{1'560'000};
    static constexpr int kMaxConsecutiveFailures = 3;

    [[nodiscard]] static AttemptFollowPolicy followPolicy();
    [[nodiscard]] static std::chrono::milliseconds intervalAt(std::chrono::milliseconds elapsed);
};

} // namespace vantoro
