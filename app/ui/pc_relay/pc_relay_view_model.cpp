/*
 * Drives the relay screen: it starts and stops the service for one purpose and tracks permissions,
 * the pairing code and the connected phone. The screen's actions enter through plain methods that
 * launch coroutines detached. Those that wait on the service hold their own reference to it, and
 * on resuming check that the view model still exists and has not been disposed or overtaken before
 * they touch a member. m_state decides which actions are accepted, and changes reach the screen
 * through notify.
 */
#include "ui/pc_relay/pc_relay_view_model.h"

#include "application/interview/desktop_audio_failure.h"
#include "application/pc_relay/desktop_pc_relay_service.h"
#include "platform/audio/desktop_audio_capture_exception.h"
#include "platform/audio/interview_audio_source_exception.h"
#include "platform/pc_relay/pc_relay_socket_exception.h"
#include "ui/pc_relay/pairing_countdown.h"
#include "ui/pc_relay/pc_relay_status_badge.h"
#include "ui/pc_relay/redacted_pairing_address.h"
#include "utils/detached.h"
#include "utils/general_exception.h"
#include "utils/logging.h"
#include "utils/notification/notification.h"
#include "utils/page_navigator.h"

#include <QPointer>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcPcRelayViewModel, "PcRelayViewModel")

QString startErrorText(const Failure& failure)
{
    if (dynamic_cast<const PcRelaySocketException*>(failure.get()))
        return u"无法启动转发服务：端口可能被占用，或没有可用的局域网地址。请确认电脑已连接局域网后重试。"_qs;
    // The capture names what is missing (no microphone, no sound output), as the audio check does.
    if (dynamic_cast<const InterviewAudioSourceException*>(failure.get())
        || dynamic_cast<const DesktopAudioCaptureException*>(failure.get()))
        return u"启动转发服务失败："_qs + describeDesktopAudioFailure(failure);
    // Only this case is logged, because its text tells the user nothing about the cause.
    qCWarning(lcPcRelayViewModel).noquote() << u"relay start failed:"_qs << failure->toString();
    return u"启动转发服务失败，请稍后重试；仍然失败时请重新启动 Vantoro。"_qs;
}

// The relay names what each missing permission keeps it from doing.
AudioPreflightTexts relayAudioPreflightTexts()
{
    const QString noMicrophone = u"未检测到麦克风设备，请连接麦克风后重新检测。"_qs;
    return {
        .check = {u"需要允许屏幕与系统音频权限后才能检测系统声音。"_qs, u"需要允许麦克风权限后才能检测麦克风声音。"_qs,
                  noMicrophone},
        .request = {u"需要允许屏幕与系统音频权限后才能转发系统声音。"_qs,
                    u"需要允许麦克风权限后才能转发麦克风声音。"_qs, noMicrophone},
    };
}

} // namespace

PcRelayViewModel::PcRelayViewModel(std::shared_ptr<DesktopPcRelayService> service,
                                   std::shared_ptr<DesktopAudioCaptureClient> audioCapture, PcRelayPurpose purpose,
                                   Services services, QObject* parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_purpose(purpose)
    , m_notifications(&services.notifications)
    , m_navigator(&services.navigator)
    , m_texts(PcRelayScreenTexts::of(purpose))
    , m_countdown(new PairingCountdown(services.clock, this))
    // The relay forwards both the computer's sound and the microphone, so the check covers both.
    , m_audioCheck(new CopilotAudioPreflight(
          std::move(audioCapture), [] { return InterviewCaptureMode::advanced; }, relayAudioPreflightTexts(), this))
{
    // Passed on through notify, so the check's changes go quiet once the view model is disposed.
    connect(m_audioCheck, &CopilotAudioPreflight::changed, this, &PcRelayViewModel::notify);
    // A spent code must not stay on the clipboard for someone else to paste.
    connect(m_countdown, &PairingCountdown::expiredNow, this, [this] { m_clipboard.withdraw(); });
}

PcRelayViewModel::~PcRelayViewModel()
{
    dispose();
}

QCoro::Task<void> PcRelayViewModel::start()
{
    using enum PcRelayViewState::Value;
    // A permission query in progress also blocks a start, since a written test's start makes such
    // a query itself.
    if (m_disposed || m_state == Starting || m_state == Stopping || m_state == Running || m_permissionBusy)
        co_return;
    const QPointer<PcRelayViewModel> self(this);
    const quint64 generation = m_startGeneration.next();
    // Set before the first wait, so a second press meanwhile is turned away by the check above. As
    // stop is refused while starting too, it is dispose that overtakes a start, by invalidating
    // its generation.
    m_state = Starting;
    m_message.clear();
    notify();

    // The relay's audio source captures through the same host service; the check must be gone first.
    co_await stopAudioCheck();
    if (!self || !m_startGeneration.isCurrent(generation))
        co_return;

    if (writtenTest()) {
        const Result<void> permitted = co_await requestScreenshotPermissions();
        // An overtaken request answers Ok, so the generation must be checked before the result is
        // believed.
        if (!self || !m_startGeneration.isCurrent(generation))
            co_return;
        if (permitted.error()) {
            m_message = m_permissionMessage.value_or(kPermissionRefused);
            m_state = Failed;
            notify();
            co_return;
        }
    }

    // The copy keeps the service alive through the wait, and lets an overtaken run be stopped
    // below without touching a view model that may be gone.
    const std::shared_ptr<DesktopPcRelayService> service = m_service;
    const Result<PcRelayServerEndpoint> started = co_await service->start(m_purpose == PcRelayPurpose::interview);
    if (!self || !m_startGeneration.isCurrent(generation)) {
        // Overtaken: nobody shows this run, so it must not keep listening or capturing.
        if (started.ok())
            co_await service->stop();
        co_return;
    }
    if (started.error()) {
        clearRun();
        m_message = startErrorText(started.failure());
        m_state = Failed;
        notify();
        co_return;
    }
    // Reset before listening, so that a connection reported from then on is not wiped out.
    m_hadSecureClient = false;
    listenToService();
    m_endpoint = started.value();
    m_state = Running;
    // An endpoint without a valid expiry starts no timer; its label stays "短期有效" and it never
    // counts as expired.
    m_countdown->restart(m_endpoint->expiresAt.isValid() ? std::optional(m_endpoint->expiresAt) : std::nullopt);
    notify();
}

QCoro::Task<void> PcRelayViewModel::stop()
{
    using enum PcRelayViewState::Value;
    // Failed gets through as well as Running, so stopping after a failure clears the message and
    // returns to Idle.
    if (m_disposed || m_state == Starting || m_state == Stopping || m_state == Idle || m_permissionBusy)
        co_return;
    const QPointer<PcRelayViewModel> self(this);
    m_startGeneration.invalidate();
    m_state = Stopping;
    // Cut before the wait, so a disconnect reported while the service stops does not alter what
    // the screen shows.
    m_connection.cancel();
    m_screenshots.cancel();
    notify();
    const std::shared_ptr<DesktopPcRelayService> service = m_service;
    co_await service->stop();
    // No generation check is needed: start is refused while Stopping, so only disposal can get in
    // between.
    if (!self || m_disposed)
        co_return;
    clearRun();
    m_message.clear();
    m_state = Idle;
    notify();
}

QCoro::Task<void> PcRelayViewModel::refreshSecurePairing()
{
    if (m_disposed || m_state != PcRelayViewState::Running || m_permissionBusy)
        co_return;
    const QPointer<PcRelayViewModel> self(this);
    // A new code comes from a full restart. Stopping ends in Idle, which start needs, but the view
    // model may have gone during the wait and is checked again.
    co_await stop();
    if (self && !m_disposed)
        co_await start();
}

QCoro::Task<Result<void>> PcRelayViewModel::checkScreenshotPermissions()
{
    return screenshotPermission(false);
}

QCoro::Task<Result<void>> PcRelayViewModel::requestScreenshotPermissions()
{
    return screenshotPermission(true);
}

QCoro::Task<Result<void>> PcRelayViewModel::screenshotPermission(bool request)
{
    // An interview needs no screenshots, so it gets Ok without the service being asked.
    if (!writtenTest() || m_disposed)
        co_return Ok{};
    const QPointer<PcRelayViewModel> self(this);
    // A later query overtakes this one, which then returns without clearing m_permissionBusy; that
    // is left to the later one.
    const quint64 generation = m_permissionGeneration.next();
    m_permissionBusy = true;
    notify();
    const std::shared_ptr<DesktopPcRelayService> service = m_service;
    QCoro::Task<Result<DesktopScreenshotPermissionStatus>> asked
        = request ? service->requestScreenshotPermissions() : service->checkScreenshotPermissions();
    const Result<DesktopScreenshotPermissionStatus> status = co_await std::move(asked);
    if (!self || m_disposed || !m_permissionGeneration.isCurrent(generation))
        co_return Ok{};
    m_permissionChecked = true;
    m_permissionBusy = false;
    if (status.error()) {
        // A query that fails counts as not granted, so an earlier grant does not stay on display.
        m_permissionGranted = false;
        qCWarning(lcPcRelayViewModel).noquote() << u"permission check failed:"_qs << status.failure()->toString();
        m_permissionMessage = u"检查屏幕录制权限失败，请重新检测。"_qs;
    } else {
        m_permissionGranted = status.value().screenCaptureGranted;
        m_permissionMessage = m_permissionGranted ? std::nullopt : std::optional(kPermissionMissing);
    }
    notify();
    if (m_permissionGranted)
        co_return Ok{};
    // Both ways of not being granted have set the message above, so it holds a value here.
    co_return Error{makeFailure<GeneralException>(*m_permissionMessage)};
}

QCoro::Task<Result<void>> PcRelayViewModel::checkAudioPermissions()
{
    // Checking is allowed in any state until disposal, whereas the request and the sound check
    // below also need the relay to be idle or failed.
    if (writtenTest() || m_disposed)
        co_return Ok{};
    co_return co_await m_audioCheck->checkPermissions();
}

QCoro::Task<Result<void>> PcRelayViewModel::requestAudioPermissions()
{
    if (!canPreflightAudio() || m_disposed)
        co_return Ok{};
    co_return co_await m_audioCheck->requestPermissions();
}

QCoro::Task<Result<void>> PcRelayViewModel::startAudioCheck()
{
    if (!canPreflightAudio() || m_disposed)
        co_return Ok{};
    co_return co_await m_audioCheck->start();
}

QCoro::Task<void> PcRelayViewModel::stopAudioCheck()
{
    return m_audioCheck->stop();
}

void PcRelayViewModel::dispose()
{
    if (m_disposed)
        return;
    // Set first, so that nothing torn down below can still emit a change.
    m_disposed = true;
    m_startGeneration.invalidate();
    m_permissionGeneration.invalidate();
    m_connection.cancel();
    m_screenshots.cancel();
    m_clipboard.withdraw();
    m_audioCheck->dispose();
    // The service outlives the screen until it has stopped its server and any capture.
    const std::shared_ptr<DesktopPcRelayService> service = m_service;
    // The empty callback matters for its capture, which holds a shared reference to the service
    // for as long as the callback is kept.
    runDetached(service.get(), service->dispose(), [service] {});
}

void PcRelayViewModel::opened()
{
    // Opening the screen runs the check for its purpose, not the request.
    if (writtenTest())
        runDetached(this, checkScreenshotPermissions());
    else
        runDetached(this, checkAudioPermissions());
}

void PcRelayViewModel::toggle()
{
    // The button's label asks actionStops too, so a press does what the label says.
    runDetached(this, actionStops() ? stop() : start());
}

void PcRelayViewModel::refresh()
{
    runDetached(this, refreshSecurePairing());
}

void PcRelayViewModel::askScreenshotPermission()
{
    // Once permission is granted there is nothing left to request, so the same button checks
    // again.
    runDetached(this, m_permissionGranted ? checkScreenshotPermissions() : requestScreenshotPermissions());
}

void PcRelayViewModel::askAudioPermissions()
{
    runDetached(this, requestAudioPermissions());
}

void PcRelayViewModel::checkAudio()
{
    runDetached(this, startAudioCheck());
}

void PcRelayViewModel::copyPairingAddress()
{
    if (!m_endpoint || m_clientConnected)
        return;
    m_clipboard.copy(m_endpoint->pairingAddress());
    m_notifications->showInfoToast(u"已复制完整配对地址"_qs);
}

void PcRelayViewModel::goBack()
{
    if (m_navigator)
        m_navigator->pop();
}

QString PcRelayViewModel::pairingAddress() const
{
    return m_endpoint ? m_endpoint->pairingAddress() : QString();
}

QString PcRelayViewModel::redactedPairingAddress() const
{
    // Qualified because the member of the same name, which takes no argument, would hide the free
    // function.
    return m_endpoint ? vantoro::redactedPairingAddress(m_endpoint->pairingAddress()) : QString();
}

QString PcRelayViewModel::statusLabel() const
{
    // Label, tone and icon are each taken from a badge built with the same three inputs, so they
    // always match.
    return PcRelayStatusBadge::of(m_state, m_clientConnected, requiresSecurePairingRefresh()).label;
}

int PcRelayViewModel::statusTone() const
{
    return PcRelayStatusBadge::of(m_state, m_clientConnected, requiresSecurePairingRefresh()).tone;
}

QString PcRelayViewModel::statusIcon() const
{
    return PcRelayStatusBadge::of(m_state, m_clientConnected, requiresSecurePairingRefresh()).icon;
}

QString PcRelayViewModel::actionLabel() const
{
    return actionStops() ? u"停止服务"_qs : u"启动服务"_qs;
}

// False in the cases that start and stop both refuse, so the button is not offered when a press
// would do nothing.
bool PcRelayViewModel::actionEnabled() const
{
    if (m_permissionBusy)
        return false;
    return m_state != PcRelayViewState::Starting && m_state != PcRelayViewState::Stopping;
}

bool PcRelayViewModel::canPreflightScreenshot() const
{
    // Failed counts as well as Idle, so a missing permission can be dealt with before trying
    // again.
    return writtenTest() && (m_state == PcRelayViewState::Idle || m_state == PcRelayViewState::Failed);
}

bool PcRelayViewModel::canPreflightAudio() const
{
    return !writtenTest() && (m_state == PcRelayViewState::Idle || m_state == PcRelayViewState::Failed);
}

bool PcRelayViewModel::audioChecking() const
{
    return m_audioCheck->isStarting() || m_audioCheck->isRunning();
}

QString PcRelayViewModel::screenshotPermissionWord() const
{
    // Until a first answer arrives the granted flag means nothing. A failed query also counts as
    // checked, and then shows as "需要授权".
    if (!m_permissionChecked)
        return u"尚未检查"_qs;
    return m_permissionGranted ? u"已允许"_qs : u"需要授权"_qs;
}

int PcRelayViewModel::screenshotPermissionTone() const
{
    if (!m_permissionChecked)
        return AppBadgeTone::Neutral;
    return m_permissionGranted ? AppBadgeTone::Success : AppBadgeTone::Danger;
}

void PcRelayViewModel::listenToService()
{
    // The handlers capture the view model unguarded, so both subscriptions must be cancelled
    // before it goes, which dispose does.
    m_connection = m_service->clientConnectedChanges().listen(
        {.onData = [this](bool connected) { onClientConnected(connected); }});
    m_screenshots = m_service->screenshotEvents().listen({.onData = [this](const DesktopPcRelayScreenshotEvent& event) {
        const auto* failed = std::get_if<DesktopPcRelayScreenshotFailed>(&event);
        // Any event but a failure clears the message, so the text of a failed screenshot lasts
        // until the next event.
        m_message = failed ? failed->message : QString();
        notify();
    }});
}

void PcRelayViewModel::onClientConnected(bool connected)
{
    // A disconnect clears only this flag. m_hadSecureClient stays set until clearRun or the next
    // successful start resets it.
    m_clientConnected = connected;
    if (connected) {
        // The token is spent: the code never shows again, nor stays pasteable.
        m_hadSecureClient = true;
        m_clipboard.withdraw();
    }
    notify();
}

void PcRelayViewModel::clearRun()
{
    // State and message are left to the caller, which knows whether the run was stopped or failed.
    m_connection.cancel();
    m_screenshots.cancel();
    m_clipboard.withdraw();
    m_endpoint.reset();
    m_clientConnected = false;
    m_hadSecureClient = false;
    // Restarting without an expiry drops the timer, so the old code can no longer raise
    // expiredNow.
    m_countdown->restart(std::nullopt);
}

void PcRelayViewModel::notify()
{
    if (!m_disposed)
        emit changed();
}

} // namespace vantoro
