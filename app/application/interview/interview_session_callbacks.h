#pragma once

#include "application/interview/interview_session_diagnostics_snapshot.h"
#include "domain/models/interview/interview_copilot_message.h"
#include "utils/json.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace vantoro {

// How the session speaks to the copilot that owns it. Every member must be set.
struct InterviewSessionCallbacks {
    // The diagnostics object the server receives.
    std::function<Json(const InterviewSessionDiagnosticsSnapshot&)> buildDiagnosticsPayload;
    // Capture started or stopped.
    std::function<void(bool)> onRecordingChanged;
    std::function<void(const QDateTime&)> onSessionStarted;
    // A session that reached the server is being closed.
    std::function<void()> onSessionClosing;
    std::function<void(const InterviewCopilotMessage&)> onMessage;
    std::function<void(const QString&)> onError;
    // Capture failed: the microphone or the computer's sound is gone.
    std::function<void(const QString&)> onAudioError;
    // The lifecycle or the session changed.
    std::function<void()> onStateChanged;
    std::function<void(const QString&)> onNotice;
};

} // namespace vantoro
