#pragma once

#include <QObject>

#include <algorithm>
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

    // 2 s, and after failures in a row 2, 4, 8, 16, at most 30 s.
    [[nodiscard]] static constexpr std::chrono::milliseconds delayAfter(int consecutiveFailures)
    {
        if (consecutiveFailures <= 1)
            return kInterval;
        const int doublings = std::min(consecutiveFailures - 1, 8);
        return std::min(kInterval * (1 << doublings), kMaxBackOff);
    }
};

} // namespace vantoro
