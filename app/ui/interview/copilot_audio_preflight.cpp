/*
 * Runs the capture check that comes before an interview: it reads or requests the host's
 * permissions, starts a native capture, and turns level events into meters and "sound was heard"
 * flags. A start reads the permissions, subscribes to events and only then asks the client to
 * capture. The ways out meet in leave(), which cancels the subscription, voids pending starts and,
 * unless idle, sends the host a stop. Coroutines recheck after waiting that the object still
 * exists and that their start is still wanted, since either can change meanwhile. Observers follow
 * everything through the single changed() signal.
 */
#include "ui/interview/copilot_audio_preflight.h"

#include "platform/audio/desktop_audio_capture_client.h"
#include "platform/audio/host_failure_text.h"
#include "utils/detached.h"
#include "utils/general_exception.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace vantoro {

namespace {

const QString kScreenCaptureMessage = u"请在系统设置里允许屏幕与系统音频权限，重启 App 后再检测。"_qs;
const QString kMicrophonePermissionMessage = u"请先允许麦克风权限。"_qs;
const QString kNoMicrophoneMessage = u"未检测到麦克风设备，请连接麦克风后重新检测。"_qs;

AudioPreflightTexts copilotAudioPreflightTexts()
{
    const AudioPermissionTexts texts{kScreenCaptureMessage, kMicrophonePermissionMessage, kNoMicrophoneMessage};
    // The same three messages serve both the plain check and the permission request.
    return {texts, texts};
}

Error unavailable()
{
    return Error{makeFailure<GeneralException>(u"Native audio capture is not available"_qs)};
}

} // namespace

double nativeAudioVisualLevel(double rms, double peak)
{
    // Whichever scaled reading is larger drives the meter. For example, rms 0.01 and peak 0.02
    // give max(0.14, 0.08) = 0.14, which the 0.55 power lifts to about 0.34.
    const double value = std::clamp(std::max(14 * std::clamp(rms, 0.0, 1.0), 4 * std::clamp(peak, 0.0, 1.0)), 0.0, 1.0);
    return value >= 1.0 ? 1.0 : std::pow(value, 0.55);
}

bool nativeAudioLevelCountsAsSound(double rms, double peak)
{
    // Either reading is enough, so a short click can count through its peak alone. Both
    // comparisons are strict: rms 0.002 with peak 0.01 is still silence.
    return rms > 0.002 || peak > 0.01;
}

CopilotAudioPreflight::CopilotAudioPreflight(std::shared_ptr<DesktopAudioCaptureClient> client, CaptureMode captureMode,
                                             QObject* parent)
    : CopilotAudioPreflight(std::move(client), std::move(captureMode), copilotAudioPreflightTexts(), parent)
{
}

CopilotAudioPreflight::CopilotAudioPreflight(std::shared_ptr<DesktopAudioCaptureClient> client, CaptureMode captureMode,
                                             AudioPreflightTexts texts, QObject* parent)
    : QObject(parent)
    , m_client(std::move(client))
    , m_captureMode(std::move(captureMode))
    , m_texts(std::move(texts))
{
}

CopilotAudioPreflight::~CopilotAudioPreflight()
{
    dispose();
}

bool CopilotAudioPreflight::permissionsReady() const
{
    return m_permissions.microphoneGranted
        && (m_captureMode() != InterviewCaptureMode::advanced || m_permissions.screenCaptureGranted);
}

bool CopilotAudioPreflight::detectionComplete() const
{
    // The flags latch in handle(), so the two sources need not be heard at the same moment.
    return m_microphoneDetected && (m_captureMode() != InterviewCaptureMode::advanced || m_systemDetected);
}

Error CopilotAudioPreflight::fail(const QString& text)
{
    m_message = text;
    emit changed();
    return Error{makeFailure<GeneralException>(text)};
}

std::optional<QString> CopilotAudioPreflight::missingPermissionMessage(const AudioPermissionTexts& texts) const
{
    // Screen capture comes first, so when both permissions are missing only its message is shown.
    if (m_captureMode() == InterviewCaptureMode::advanced && !m_permissions.screenCaptureGranted)
        return texts.screenCapture;
    if (!m_permissions.microphoneGranted)
        return m_permissions.microphoneDevicePresent ? texts.microphone : texts.noMicrophone;
    return std::nullopt;
}

void CopilotAudioPreflight::apply(const DesktopAudioCapturePermissionStatus& status)
{
    m_permissionsChecked = true;
    m_permissions = status;
}

QCoro::Task<Result<void>> CopilotAudioPreflight::checkPermissions()
{
    if (!m_client)
        co_return unavailable();
    QPointer<CopilotAudioPreflight> self(this);
    // The coroutine's own shared pointer keeps the client alive through the wait, even if this
    // object is destroyed meanwhile.
    const std::shared_ptr<DesktopAudioCaptureClient> client = m_client;
    const Result<DesktopAudioCapturePermissionStatus> status = co_await client->checkPermissions();
    // `self` must be tested first, because m_disposed is read through `this`, which may already be
    // gone.
    if (!self || m_disposed)
        co_return unavailable();
    if (status.error())
        co_return fail(hostFailureText(status.failure()));
    apply(status.value());
    m_message.clear();
    emit changed();
    co_return Ok{};
}

QCoro::Task<Result<void>> CopilotAudioPreflight::requestPermissions()
{
    if (!m_client)
        co_return unavailable();
    QPointer<CopilotAudioPreflight> self(this);
    // A way out taken while the host asks voids the start this request would make.
    const quint64 generation = m_starts.next();
    const std::shared_ptr<DesktopAudioCaptureClient> client = m_client;
    const Result<DesktopAudioCapturePermissionStatus> checked = co_await client->checkPermissions();
    if (!self || m_disposed)
        co_return unavailable();
    if (checked.error())
        co_return fail(hostFailureText(checked.failure()));
    apply(checked.value());
    // Shown before the host is asked, so the hint is already visible while the request is pending.
    if (m_captureMode() == InterviewCaptureMode::advanced && !m_permissions.screenCaptureGranted) {
        m_message = m_texts.request.screenCapture;
        emit changed();
    }
    const DesktopAudioCaptureSources sources = nativeAudioCaptureSources(m_captureMode());
    const Result<DesktopAudioCapturePermissionStatus> requested = co_await client->requestPermissions(sources);
    if (!self || m_disposed)
        co_return unavailable();
    if (requested.error())
        co_return fail(hostFailureText(requested.failure()));
    apply(requested.value());
    if (const std::optional<QString> missing = missingPermissionMessage(m_texts.request))
        co_return fail(*missing);
    m_message.clear();
    emit changed();
    // Has to be tested before start(), which takes a generation of its own and would hide that the
    // user left. The refreshed permissions are kept either way.
    if (!m_starts.isCurrent(generation))
        co_return Ok{};
    co_return co_await start();
}

QCoro::Task<Result<void>> CopilotAudioPreflight::start()
{
    if (!m_client)
        co_return unavailable();
    if (m_state != State::idle)
        co_return Ok{};
    QPointer<CopilotAudioPreflight> self(this);
    // The state stays idle while the permissions are read, so only the generation can tell that
    // this start was overtaken or abandoned.
    const quint64 generation = m_starts.next();
    const Result<void> checked = co_await checkPermissions();
    if (!self || m_disposed)
        co_return unavailable();
    if (checked.error())
        co_return checked;
    // Another start may have gone out, or a way out been taken, while the permissions were read.
    if (m_state != State::idle || !m_starts.isCurrent(generation))
        co_return Ok{};
    if (const std::optional<QString> missing = missingPermissionMessage(m_texts.check))
        co_return fail(*missing);

    // Results of an earlier run must not count for this one, and listening begins before the host
    // starts so that early events are not missed. The handlers capture `this` raw; that holds
    // because the destructor reaches leave() through dispose(), which cancels the subscription.
    m_subscription.cancel();
    clearDetection();
    m_message.clear();
    m_subscription = m_client->events().listen({
        .onData = [this](const DesktopAudioCaptureEvent& event) { handle(event); },
        .onError = [this](const Failure& failure) { endOnError(hostFailureText(failure)); },
    });
    // Set before the wait, so that leave() sees a start in flight and sends a stop even though the
    // host has not answered yet.
    m_state = State::starting;
    emit changed();
    const std::shared_ptr<DesktopAudioCaptureClient> client = m_client;
    const DesktopAudioCaptureSources sources = nativeAudioCaptureSources(m_captureMode());
    Result<void> started = co_await client->start(sources);
    // A way out taken meanwhile owns the state and has sent the stop.
    if (!self || m_disposed || !m_starts.isCurrent(generation))
        co_return started;
    if (started.error()) {
        // The state is idle before fail() emits changed(), so observers see the message with
        // isStarting already false.
        m_subscription.cancel();
        m_state = State::idle;
        co_return fail(hostFailureText(started.failure()));
    }
    m_state = State::running;
    emit changed();
    co_return Ok{};
}

QCoro::Task<void> CopilotAudioPreflight::stop()
{
    if (!m_client)
        co_return;
    leave();
    emit changed();
    if (!m_stopping)
        co_return;
    // Copied into the coroutine because a later leave() can replace m_stopping, or the object can
    // go, during the wait. When the check was already idle, this is the completer of the previous
    // stop.
    const Completer<bool> stopping = *m_stopping;
    static_cast<void>(co_await stopping.future());
}

void CopilotAudioPreflight::startCheck()
{
    runDetached(this, start());
}

void CopilotAudioPreflight::requestPermissionsAndStart()
{
    runDetached(this, requestPermissions());
}

void CopilotAudioPreflight::stopCheck()
{
    runDetached(this, stop());
}

void CopilotAudioPreflight::resetForCaptureModeChange()
{
    // Unlike stop(), which keeps the detection results on show, this also clears them. The
    // permissions read so far stay.
    leave();
    clearDetection();
    m_message.clear();
    emit changed();
}

void CopilotAudioPreflight::dispose()
{
    if (m_disposed)
        return;
    leave();
    // Set after leave() has sent the stop; from here on a late answer from the host no longer
    // changes the message or emits.
    m_disposed = true;
}

void CopilotAudioPreflight::handle(const DesktopAudioCaptureEvent& event)
{
    if (const auto* level = std::get_if<DesktopAudioLevelEvent>(&event)) {
        const bool sound = nativeAudioLevelCountsAsSound(level->rms, level->peak);
        const double meter = nativeAudioVisualLevel(level->rms, level->peak);
        if (level->source == DesktopAudioCaptureSource::microphone) {
            // Detection latches once sound is heard, while the meter follows the latest event.
            m_microphoneDetected = m_microphoneDetected || sound;
            m_microphoneLevel = meter;
        } else {
            m_systemDetected = m_systemDetected || sound;
            m_systemLevel = meter;
        }
        emit changed();
    } else if (const auto* error = std::get_if<DesktopAudioCaptureErrorEvent>(&event)) {
        endOnError(error->message);
    } else if (const auto* status = std::get_if<DesktopAudioStatusEvent>(&event)) {
        // A restarting microphone has to be heard again, so sound from before the restart does not
        // count towards a complete detection.
        if (status->source != DesktopAudioCaptureSource::microphone || status->state != u"restarting"_qs)
            return;
        m_microphoneDetected = false;
        m_microphoneLevel = 0;
        m_message.clear();
        emit changed();
    }
}

void CopilotAudioPreflight::endOnError(const QString& text)
{
    leave();
    m_message = text;
    emit changed();
}

void CopilotAudioPreflight::leave()
{
    m_subscription.cancel();
    // Done even when idle, since a start may still be waiting for its permissions at that point.
    m_starts.invalidate();
    if (m_state == State::idle)
        return;
    m_state = State::idle;
    Completer<bool> answered;
    m_stopping = answered;
    // Runs on after this object is gone: the host must stop even when the screen went away.
    static_cast<void>([](std::shared_ptr<DesktopAudioCaptureClient> client, QPointer<CopilotAudioPreflight> self,
                         Completer<bool> stopped) -> QCoro::Task<void> {
        const Result<void> result = co_await client->stop();
        if (result.error() && self && !self->m_disposed) {
            self->m_message = hostFailureText(result.failure());
            emit self->changed();
        }
        // Completed after a failed stop too, so that callers waiting in stop() are released.
        stopped.complete(true);
    }(m_client, QPointer<CopilotAudioPreflight>(this), answered));
}

void CopilotAudioPreflight::clearDetection()
{
    m_systemDetected = false;
    m_microphoneDetected = false;
    m_systemLevel = 0;
    m_microphoneLevel = 0;
}

} // namespace vantoro
