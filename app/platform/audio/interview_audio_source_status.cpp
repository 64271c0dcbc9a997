/*
 * Builds the states a supported source can report and renders them as text. Each builder fills the
 * whole status afresh, so no failure code or message carries over from an earlier state.
 */
#include "platform/audio/interview_audio_source_status.h"

#include "utils/describe.h"

namespace vantoro {

InterviewAudioSourceStatus InterviewAudioSourceStatus::idle()
{
    return {.supported = true, .active = false, .failureCode = std::nullopt, .message = {}};
}

InterviewAudioSourceStatus InterviewAudioSourceStatus::capturing()
{
    return {.supported = true, .active = true, .failureCode = std::nullopt, .message = {}};
}

InterviewAudioSourceStatus InterviewAudioSourceStatus::failed(QString message)
{
    // The source stays supported, since a failed capture does not mean the platform lacks it.
    return {.supported = true,
            .active = false,
            .failureCode = InterviewAudioSourceFailureCode::captureFailed,
            .message = std::move(message)};
}

QString InterviewAudioSourceStatus::toString() const
{
    // The code is tested before it is read; an absent one prints as null.
    const QString code = failureCode ? name(*failureCode) : u"null"_qs;
    return u"InterviewAudioSourceStatus(supported: "_qs + describe(supported) + u", active: "_qs + describe(active)
        + u", failureCode: "_qs + code + u", message: "_qs + message + u')';
}

} // namespace vantoro
