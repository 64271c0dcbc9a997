/*
 * Chooses the text by the failure's concrete type: the two capture exceptions supply their own
 * message, and whatever matches neither cast, an empty failure included, goes to the host's text.
 */
#include "application/interview/desktop_audio_failure.h"

#include "platform/audio/desktop_audio_capture_exception.h"
#include "platform/audio/host_failure_text.h"
#include "platform/audio/interview_audio_source_exception.h"

namespace vantoro {

QString describeDesktopAudioFailure(const Failure& failure)
{
    if (const auto* capture = dynamic_cast<const DesktopAudioCaptureException*>(failure.get()))
        return capture->message();
    if (const auto* source = dynamic_cast<const InterviewAudioSourceException*>(failure.get()))
        return source->message();
    return hostFailureText(failure);
}

} // namespace vantoro
