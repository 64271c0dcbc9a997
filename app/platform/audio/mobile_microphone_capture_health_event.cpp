/*
 * Turns the microphone health phases and reasons into text, each spelled exactly like its
 * enumerator. Both overloads are plain switches that keep no state, so they can be called at any
 * time. An enumerator added in the header needs its own case here too.
 */
#include "platform/audio/mobile_microphone_capture_health_event.h"

namespace vantoro {

QString name(MobileMicrophoneCaptureHealthPhase phase)
{
    using Phase = MobileMicrophoneCaptureHealthPhase;
    // Without a default label, a compiler that warns about unhandled enumerators can point out a
    // phase that has no text yet.
    switch (phase) {
    case Phase::idle:
        return u"idle"_qs;
    case Phase::starting:
        return u"starting"_qs;
    case Phase::healthy:
        return u"healthy"_qs;
    case Phase::stalled:
        return u"stalled"_qs;
    case Phase::restarting:
        return u"restarting"_qs;
    case Phase::suspended:
        return u"suspended"_qs;
    case Phase::failed:
        return u"failed"_qs;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; in a
    // release build that is undefined behaviour.
    Q_UNREACHABLE();
}

QString name(MobileMicrophoneCaptureHealthReason reason)
{
    using Reason = MobileMicrophoneCaptureHealthReason;
    switch (reason) {
    case Reason::startRequested:
        return u"startRequested"_qs;
    case Reason::startFailed:
        return u"startFailed"_qs;
    case Reason::firstFrame:
        return u"firstFrame"_qs;
    case Reason::noFirstFrame:
        return u"noFirstFrame"_qs;
    case Reason::callbackStalled:
        return u"callbackStalled"_qs;
    case Reason::streamError:
        return u"streamError"_qs;
    case Reason::streamDone:
        return u"streamDone"_qs;
    case Reason::rebuildSucceeded:
        return u"rebuildSucceeded"_qs;
    case Reason::rebuildExhausted:
        return u"rebuildExhausted"_qs;
    case Reason::environmentSuspended:
        return u"environmentSuspended"_qs;
    case Reason::environmentResumed:
        return u"environmentResumed"_qs;
    case Reason::stopped:
        return u"stopped"_qs;
    case Reason::disposed:
        return u"disposed"_qs;
    }
    Q_UNREACHABLE();
}

} // namespace vantoro
