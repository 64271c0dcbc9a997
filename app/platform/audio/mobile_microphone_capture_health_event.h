#pragma once

#include "utils/exception.h"

#include <QDateTime>
#include <QString>

namespace vantoro {

// Declared in the order the session relies on.
enum class MobileMicrophoneCaptureHealthPhase {
    idle,
    starting,
    healthy,
    stalled,
    restarting,
    suspended,
    failed,
};

enum class MobileMicrophoneCaptureHealthReason {
    startRequested,
    startFailed,
    firstFrame,
    noFirstFrame,
    callbackStalled,
    streamError,
    streamDone,
    rebuildSucceeded,
    rebuildExhausted,
    environmentSuspended,
    environmentResumed,
    stopped,
    disposed,
};

[[nodiscard]] QString name(MobileMicrophoneCaptureHealthPhase phase);
[[nodiscard]] QString name(MobileMicrophoneCaptureHealthReason reason);

// One change of the microphone's health.
struct MobileMicrophoneCaptureHealthEvent {
    MobileMicrophoneCaptureHealthPhase phase = MobileMicrophoneCaptureHealthPhase::idle;
    MobileMicrophoneCaptureHealthReason reason = MobileMicrophoneCaptureHealthReason::startRequested;
    // Wall-clock time of the change.
    QDateTime time{};
    // Null when the change has no failure behind it.
    Failure error{};
};

} // namespace vantoro
