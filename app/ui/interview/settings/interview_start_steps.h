#pragma once

#include "application/interview/interview_session_start_result.h"
#include "domain/models/interview/interview_copilot_session_settings.h"
#include "platform/audio/microphone_permission.h"
#include "ui/interview/interview_capture_mode.h"
#include "utils/result.h"

#include <QCoroTask>

namespace vantoro {

// What starting an interview asks of the session's view model and of the platform; the
// settings screen holds the order, this holds the doing.
class InterviewStartSteps {
public:
    virtual ~InterviewStartSteps() = default;
    InterviewStartSteps(const InterviewStartSteps&) = delete;
    InterviewStartSteps& operator=(const InterviewStartSteps&) = delete;
    InterviewStartSteps(InterviewStartSteps&&) = delete;
    InterviewStartSteps& operator=(InterviewStartSteps&&) = delete;

    [[nodiscard]] virtual const InterviewCopilotSessionSettings& settings() const = 0;
    [[nodiscard]] virtual bool usesNativeAudioCapture() const = 0;
    [[nodiscard]] virtual InterviewCaptureMode captureMode() const = 0;
    [[nodiscard]] virtual bool nativeMicrophonePermissionGranted() const = 0;
    [[nodiscard]] virtual bool screenCapturePermissionGranted() const = 0;
    // On success the host's audio check has started too.
    [[nodiscard]] virtual QCoro::Task<Result<void>> requestNativeAudioPermissions() = 0;
    // The phone's relay pairing: fails while none was pasted.
    [[nodiscard]] virtual Result<void> saveNetworkConnectionUrl() = 0;

    [[nodiscard]] virtual bool microphonePermissionGranted() const = 0;
    virtual void setMicrophonePermissionGranted(bool granted) = 0;
    [[nodiscard]] virtual QCoro::Task<MicrophonePermissionStatus> microphonePermissionStatus() = 0;
    // True when granted.
    [[nodiscard]] virtual QCoro::Task<bool> requestMicrophonePermission() = 0;

    [[nodiscard]] virtual bool singleStreamStartRunning() const = 0;
    // None when the command was already running and did nothing.
    [[nodiscard]] virtual QCoro::Task<std::optional<Result<InterviewSessionStartOutcome>>>
    startInterviewCopilotSession() = 0;
    [[nodiscard]] virtual QCoro::Task<std::optional<Result<InterviewSessionStartOutcome>>>
    startSingleStreamInterviewWithRecording() = 0;

protected:
    InterviewStartSteps() = default;
};

} // namespace vantoro
