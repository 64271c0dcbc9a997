/*
 * Takes one start request from the settings checks to an open session page. run() checks the
 * settings, then picks a path by stream mode; that path first secures permissions or the saved
 * relay address, then awaits the matching start command. The helper that finds a problem tells the
 * user itself and returns false, so the paths just stop. Settings, permissions and commands are
 * reached through the shared steps object, which the flow does not own.
 */
#include "ui/interview/settings/interview_start_flow.h"

#include "ui/interview/settings/interview_settings_rules.h"
#include "ui/interview/settings/interview_start_steps.h"
#include "utils/detached.h"
#include "utils/logging.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"

#include <chrono>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcInterviewStartFlow, "InterviewStartFlow")

using namespace std::chrono_literals;

// An Ok without an outcome started a session as well.
bool startedSession(const Result<InterviewSessionStartOutcome>& result)
{
    // The value is read only after ok() holds. An Ok with another outcome gives false, and the
    // callers then neither open the page nor show a toast.
    return result.ok() && result.value() == InterviewSessionStartOutcome::started;
}

} // namespace

InterviewStartFlow::InterviewStartFlow(InterviewStartSteps& steps, NotificationManager& notifications,
                                       PageNavigator& navigator, QVariant sessionExtra, QObject* parent)
    : QObject(parent)
    , m_steps(steps)
    , m_notifications(notifications)
    , m_navigator(&navigator)
    , m_sessionExtra(std::move(sessionExtra))
{
}

void InterviewStartFlow::start()
{
    runDetached(this, run());
}

QCoro::Task<void> InterviewStartFlow::run()
{
    // Settings are read here before the first wait, so a mode changed while a permission prompt is
    // open does not switch the path.
    const InterviewCopilotSessionSettings& settings = m_steps.settings();
    // Both settings checks come before any permission request, so a setup that cannot start never
    // prompts the user.
    if (!settings.modelTier) {
        m_notifications.showErrorToast(qtTrId("interview_settings_error_generic"));
        co_return;
    }
    if (translationBlocked(settings.speechLanguage, settings.translateTo)) {
        m_notifications.showTopSnackBar(5s, qtTrId("interview_settings_translation_conflict"),
                                        qtTrId("interview_settings_error_title"));
        co_return;
    }
    if (settings.mode == InterviewCopilotSessionMode::doubleStream)
        co_await startDoubleStream();
    else
        co_await startSingleStream();
}

QCoro::Task<bool> InterviewStartFlow::ensureNativePermissions()
{
    // Screen capture counts only in advanced mode: with the microphone granted and the screen not,
    // advanced asks for permissions while any other mode passes at once.
    const bool needsScreen = m_steps.captureMode() == InterviewCaptureMode::advanced;
    if (m_steps.nativeMicrophonePermissionGranted() && (!needsScreen || m_steps.screenCapturePermissionGranted()))
        co_return true;
    // The flow can be destroyed during the wait, so the pointer is taken before it and tested
    // before any member is used again.
    const QPointer<InterviewStartFlow> self(this);
    const Result<void> requested = co_await m_steps.requestNativeAudioPermissions();
    if (!self)
        co_return false;
    if (requested.error()) {
        qCWarning(lcInterviewStartFlow).noquote()
            << u"Audio permission request failed: "_qs + requested.failure()->toString();
        m_notifications.showErrorToast(audioPermissionFailureText(requested.failure()));
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> InterviewStartFlow::ensurePhoneMicrophone()
{
    if (m_steps.microphonePermissionGranted())
        co_return true;
    const QPointer<InterviewStartFlow> self(this);
    const MicrophonePermissionStatus status = co_await m_steps.microphonePermissionStatus();
    if (!self)
        co_return false;
    // A request is pointless after a permanent refusal, so the signal replaces both the prompt and
    // the toast.
    if (status == MicrophonePermissionStatus::permanentlyDenied) {
        emit permissionSettingsRequested();
        co_return false;
    }
    const bool granted = co_await m_steps.requestMicrophonePermission();
    if (!self)
        co_return false;
    if (!granted) {
        m_notifications.showErrorToast(qtTrId("interview_settings_microphone_permission"));
        co_return false;
    }
    // Reached only after a granted request; the early return above handles a grant the steps
    // already know of.
    m_steps.setMicrophonePermissionGranted(true);
    co_return true;
}

QCoro::Task<void> InterviewStartFlow::startDoubleStream()
{
    const QPointer<InterviewStartFlow> self(this);
    // Native capture needs permissions, while the phone needs its relay address saved before the
    // session starts.
    if (m_steps.usesNativeAudioCapture()) {
        const bool ready = co_await ensureNativePermissions();
        if (!self || !ready)
            co_return;
    } else if (const Result<void> saved = m_steps.saveNetworkConnectionUrl(); saved.error()) {
        qCWarning(lcInterviewStartFlow).noquote() << u"Connection address not kept: "_qs + saved.failure()->toString();
        m_notifications.showErrorToast(connectionAddressFailureText(saved.failure()));
        co_return;
    }
    const std::optional<Result<InterviewSessionStartOutcome>> started = co_await m_steps.startInterviewCopilotSession();
    // An empty optional means the command was already running, so this second request ends without
    // a message.
    if (!self || !started)
        co_return;
    if (started->error()) {
        // The engine's own report reaches the banner; this says the start itself failed.
        m_notifications.showErrorToast(qtTrId("interview_settings_error_generic"));
        co_return;
    }
    if (startedSession(*started))
        openSession();
}

QCoro::Task<void> InterviewStartFlow::startSingleStream()
{
    // Checked before the permissions, so a repeated press during a start raises no second prompt.
    if (m_steps.singleStreamStartRunning())
        co_return;
    const QPointer<InterviewStartFlow> self(this);
    bool ready = false;
    if (m_steps.usesNativeAudioCapture())
        ready = co_await ensureNativePermissions();
    else
        ready = co_await ensurePhoneMicrophone();
    if (!self || !ready)
        co_return;
    const std::optional<Result<InterviewSessionStartOutcome>> started
        = co_await m_steps.startSingleStreamInterviewWithRecording();
    if (!self || !started)
        co_return;
    if (started->error())
        m_notifications.showErrorToast(qtTrId("interview_settings_error_generic"));
    else if (startedSession(*started))
        openSession();
}

void InterviewStartFlow::openSession()
{
    // The tracked pointer turns null if the navigator is destroyed, and then no page is opened.
    if (m_navigator)
        runDetached(m_navigator, m_navigator->pushLocation(u"/copilot/interview/session"_qs, m_sessionExtra));
}

} // namespace vantoro
