#pragma once

#include "ui/interview/settings/interview_start_steps.h"

namespace vantoro {

class CopilotViewModel;
class MicrophonePermission;

// The start's steps as the copilot view model, its audio check and the platform's microphone
// permission do them.
class CopilotInterviewStartSteps final : public InterviewStartSteps {
public:
    // Both outlive the steps.
    CopilotInterviewStartSteps(CopilotViewModel& viewModel, MicrophonePermission& microphone);

    [[nodiscard]] const InterviewCopilotSessionSettings& settings() const override;
    [[nodiscard]] bool usesNativeAudioCapture() const override;
    [[nodiscard]] InterviewCaptureMode captureMode() const override;
    [[nodiscard]] bool nativeMicrophonePermissionGranted() const override;
    [[nodiscard]] bool screenCapturePermissionGranted() const override;
    [[nodiscard]] QCoro::Task<Result<void>> requestNativeAudioPermissions() override;
    [[nodiscard]] Result<void> saveNetworkConnectionUrl() override;

    [[nodiscard]] bool microphonePermissionGranted() const override;
    void setMicrophonePermissionGranted(bool granted) override;
    // A platform without the service counts as refused, not for good.
    [[nodiscard]] QCoro::Task<MicrophonePermissionStatus> microphonePermissionStatus() override;
    [[nodiscard]] QCoro::Task<bool> requestMicrophonePermission() override;

    [[nodiscard]] bool singleStreamStartRunning() const override;
    [[nodiscard]] QCoro::Task<std::optional<Result<InterviewSessionStartOutcome>>>
    startInterviewCopilotSession() override;
    [[nodiscard]] QCoro::Task<std::optional<Result<InterviewSessionStartOutcome>>>
    startSingleStreamInterviewWithRecording() override;

private:
    CopilotViewModel& m_viewModel;
    MicrophonePermission& m_microphone;
};

} // namespace vantoro
