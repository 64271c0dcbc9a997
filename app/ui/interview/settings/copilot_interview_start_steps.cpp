/*
 * Forwards the steps of starting an interview to the objects that perform them: the settings, the
 * audio preflight and the start commands come from the view model, while the microphone's status
 * and request go to the platform permission. The microphone flag held by the settings is separate
 * from the platform's answer, and nothing here copies one into the other. Both start calls go
 * through runStart(), which turns a command into an optional result.
 */
#include "ui/interview/settings/copilot_interview_start_steps.h"

#include "platform/audio/microphone_permission.h"
#include "ui/interview/copilot_audio_preflight.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/copilot_view_model.h"

#include <QPointer>

namespace vantoro {

namespace {

using StartCommand = Command0<InterviewSessionStartOutcome>;

// None when the command was already running; the command may go with the route meanwhile.
QCoro::Task<std::optional<Result<InterviewSessionStartOutcome>>> runStart(StartCommand* command)
{
    // An empty optional keeps "already running" apart from a failed start, which comes back as a
    // Result holding the error.
    if (command->running())
        co_return std::nullopt;
    // The raw pointer is used only up to the await. Afterwards this one tells whether the command
    // still exists, and only then is its result read.
    const QPointer<StartCommand> alive(command);
    co_await command->execute();
    if (!alive)
        co_return std::nullopt;
    co_return command->result();
}

} // namespace

CopilotInterviewStartSteps::CopilotInterviewStartSteps(CopilotViewModel& viewModel, MicrophonePermission& microphone)
    : m_viewModel(viewModel)
    , m_microphone(microphone)
{
}

const InterviewCopilotSessionSettings& CopilotInterviewStartSteps::settings() const
{
    return m_viewModel.settings().record();
}

bool CopilotInterviewStartSteps::usesNativeAudioCapture() const
{
    return m_viewModel.usesNativeAudioCapture();
}

InterviewCaptureMode CopilotInterviewStartSteps::captureMode() const
{
    return m_viewModel.settings().interviewCaptureMode();
}

bool CopilotInterviewStartSteps::nativeMicrophonePermissionGranted() const
{
    return m_viewModel.audioPreflight()->microphonePermissionGranted();
}

bool CopilotInterviewStartSteps::screenCapturePermissionGranted() const
{
    return m_viewModel.audioPreflight()->screenCapturePermissionGranted();
}

QCoro::Task<Result<void>> CopilotInterviewStartSteps::requestNativeAudioPermissions()
{
    return m_viewModel.audioPreflight()->requestPermissions();
}

Result<void> CopilotInterviewStartSteps::saveNetworkConnectionUrl()
{
    return m_viewModel.settings().saveNetworkConnectionUrl();
}

bool CopilotInterviewStartSteps::microphonePermissionGranted() const
{
    return m_viewModel.settings().microphonePermissionGranted();
}

void CopilotInterviewStartSteps::setMicrophonePermissionGranted(bool granted)
{
    m_viewModel.settings().setMicrophonePermissionGranted(granted);
}

QCoro::Task<MicrophonePermissionStatus> CopilotInterviewStartSteps::microphonePermissionStatus()
{
    const Result<MicrophonePermissionStatus> status = co_await m_microphone.status();
    // An error becomes an ordinary denied status, so the caller has no separate failure to handle.
    co_return status.ok() ? status.value() : MicrophonePermissionStatus::denied;
}

QCoro::Task<bool> CopilotInterviewStartSteps::requestMicrophonePermission()
{
    const Result<bool> granted = co_await m_microphone.request();
    // False stands for a refusal as well as for a request that failed; value() is read only when
    // there is one.
    co_return granted.ok() && granted.value();
}

bool CopilotInterviewStartSteps::singleStreamStartRunning() const
{
    // Asks the command that startSingleStreamInterviewWithRecording() hands to runStart(), so
    // while this is true that call yields no result.
    return m_viewModel.startSingleStreamInterviewWithRecording()->running();
}

QCoro::Task<std::optional<Result<InterviewSessionStartOutcome>>>
CopilotInterviewStartSteps::startInterviewCopilotSession()
{
    return runStart(m_viewModel.startInterviewCopilotSession());
}

QCoro::Task<std::optional<Result<InterviewSessionStartOutcome>>>
CopilotInterviewStartSteps::startSingleStreamInterviewWithRecording()
{
    return runStart(m_viewModel.startSingleStreamInterviewWithRecording());
}

} // namespace vantoro
