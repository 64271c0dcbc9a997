#pragma once

#include "application/follow/attempt_follow_policy.h"

#include <QObject>

#include <chrono>

namespace vantoro {

inline namespace jd_analysis_follow_stop_enums {
Q_NAMESPACE

// Why a followed analysis is no longer looked at although it has not ended.
enum class JdAnalysisFollowStop {
    none,
    failures, // too many looks in a row failed
    timedOut, // followed for longer than any analysis takes
};
Q_ENUM_NS(JdAnalysisFollowStop)
} // namespace jd_analysis_follow_stop_enums

// How often an unfinished analysis is looked at, and when the app stops looking.
struct JdAnalysisPollingPolicy {
    static constexpr std::chrono::milliseconds kInterval{2'000};
    static constexpr std::chrono::milliseconds kMaxBackOff{30'000};
    static constexpr int kMaxConsecutiveFailures = 5;
    static constexpr std::chrono::milliseconds kMaxFollow{26 * 60 * 1'000};

    // Looks at once, then 2 s apart, and after failures in a row 2, 4, 8, 16, at most 30 s;
    // no look is planned past the longest follow.
    [[nodiscard]] static AttemptFollowPolicy followPolicy()
    {
        return {.phases = {{std::chrono::milliseconds(0), kInterval}},
                .failuresAtPlainPace = 1,
                .maxDoublings = 8,
                .maxInterval = kMaxBackOff,
                .maxFailuresInARow = kMaxConsecutiveFailures,
                .timeLimit = kMaxFollow,
                .limitRule = AttemptFollowLimit::lookDue,
                .start = AttemptFollowStart::atOnce};
    }
};

} // namespace vantoro
