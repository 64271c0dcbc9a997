#pragma once

#include "utils/enum_text.h"
#include "utils/exception.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace vantoro {

inline namespace mobile_microphone_capture_health_enums {
Q_NAMESPACE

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
Q_ENUM_NS(MobileMicrophoneCaptureHealthPhase)
Q_ENUM_NS(MobileMicrophoneCaptureHealthReason)
} // namespace mobile_microphone_capture_health_enums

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
