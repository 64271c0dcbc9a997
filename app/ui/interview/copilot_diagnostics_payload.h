#pragma once

#include "application/interview/interview_session_diagnostics_snapshot.h"
#include "ui/interview/interview_capture_mode.h"
#include "utils/json.h"

#include <QDateTime>

#include <optional>

namespace vantoro {

// What the copilot adds to the session's counters.
struct CopilotDiagnosticsContext {
    bool isRecording = false;
    bool microphonePermissionGranted = false;
    // None where the desktop host does not capture the audio.
    std::optional<InterviewCaptureMode> nativeCaptureMode{};
};

// The 23 keys the server's diagnostics read, in their order; ages are whole milliseconds
// before `now`, or -1 when nothing was recorded.
[[nodiscard]] Json copilotDiagnosticsPayload(const InterviewSessionDiagnosticsSnapshot& snapshot,
                                             const CopilotDiagnosticsContext& context, const QDateTime& now);

} // namespace vantoro
