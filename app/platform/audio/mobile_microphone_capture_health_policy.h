#pragma once

#include <chrono>

namespace vantoro {

// The time and attempt budgets of the phone microphone's capture.
struct MobileMicrophoneCaptureHealthPolicy {
    static constexpr std::chrono::milliseconds kSendInterval{200};
    static constexpr std::chrono::milliseconds kWatchdogPeriod{1000};
    // After a capture is attached, and again after every accepted chunk.
    static constexpr std::chrono::milliseconds kFrameDeadline{5000};
    static constexpr std::chrono::milliseconds kRebuiltFirstFrameLimit{5000};
    static constexpr std::chrono::milliseconds kStopLimit{2000};
    static constexpr std::chrono::milliseconds kCloseLimit{2000};
    static constexpr std::chrono::milliseconds kOpenLimit{3000};
    static constexpr std::chrono::milliseconds kStartLimit{3000};
    static constexpr std::chrono::milliseconds kRebuildAttemptDeadline{4000};
    // Before every rebuild attempt of a recovery but the first.
    static constexpr std::chrono::milliseconds kRetryBackoff{500};
    static constexpr std::chrono::milliseconds kRecoveryDeadline{9000};
    // Healthy capture this long after a successful rebuild restores the rebuild budget.
    static constexpr std::chrono::milliseconds kBudgetRestoredAfter{10000};
    static constexpr std::chrono::milliseconds kForegroundGrace{3000};
    static constexpr int kRebuildBudget = 2;
};

} // namespace vantoro
