/*
 * Translates the user's capture choice into the session's stream mode and back, and into the
 * desktop sources to record.
 */
#include "ui/interview/interview_capture_mode.h"

namespace vantoro {

InterviewCopilotSessionMode sessionModeFor(InterviewCaptureMode mode)
{
    return mode == InterviewCaptureMode::advanced ? InterviewCopilotSessionMode::doubleStream
                                                  : InterviewCopilotSessionMode::singleStream;
}

InterviewCaptureMode captureModeFor(InterviewCopilotSessionMode mode)
{
    // Every mode but doubleStream falls back to automatic, so both capture modes survive a trip
    // through sessionModeFor and back.
    return mode == InterviewCopilotSessionMode::doubleStream ? InterviewCaptureMode::advanced
                                                             : InterviewCaptureMode::automatic;
}

DesktopAudioCaptureSources nativeAudioCaptureSources(InterviewCaptureMode mode)
{
    if (mode == InterviewCaptureMode::advanced)
        return allDesktopAudioCaptureSources();
    return {DesktopAudioCaptureSource::microphone};
}

} // namespace vantoro
