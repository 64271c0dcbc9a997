#pragma once

#include "domain/models/interview/interview_copilot_session_options.h"
#include "platform/audio/desktop_audio_capture_source.h"
#include "utils/enum_text.h"

#include <QObject>

namespace vantoro {

inline namespace interview_capture_mode_enums {
Q_NAMESPACE

// Which desktop sources a session captures.
enum class InterviewCaptureMode {
    // The microphone only.
    automatic,
    // The computer's sound and the microphone.
    advanced,
};
Q_ENUM_NS(InterviewCaptureMode)

// Which texts the session screens show once a translation language is set.
enum class ShowTranslation {
    onlyTranslation,
    onlyOriginal,
    both,
};
Q_ENUM_NS(ShowTranslation)
} // namespace interview_capture_mode_enums

// `automatic` goes with one stream, `advanced` with two.
[[nodiscard]] InterviewCopilotSessionMode sessionModeFor(InterviewCaptureMode mode);
[[nodiscard]] InterviewCaptureMode captureModeFor(InterviewCopilotSessionMode mode);
[[nodiscard]] DesktopAudioCaptureSources nativeAudioCaptureSources(InterviewCaptureMode mode);

} // namespace vantoro
