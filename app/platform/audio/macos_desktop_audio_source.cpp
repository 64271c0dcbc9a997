/*
 * Runs capture through the host client and turns its events into packets, notices and failures. A
 * start reads the wanted sources, checks their permissions, subscribes to the events and only then
 * asks the host to capture. Running flag and status change together, and failures marked here also
 * go out on the packet stream. Each wait on the host may outlive this object, so the coroutines
 * check for that before touching members again.
 */
#include "platform/audio/macos_desktop_audio_source.h"

#include "platform/audio/host_failure_text.h"
#include "platform/audio/interview_audio_source_exception.h"

#include <QPointer>

#include <optional>

namespace vantoro {

namespace {

// Screen capture carries the system sound, so its refusal is reported first.
std::optional<DesktopAudioCaptureException> missingPermission(const DesktopAudioCaptureSources& sources,
                                                              const DesktopAudioCapturePermissionStatus& granted)
{
    // Only requested sources are checked: with just the microphone requested, a refused screen
    // capture is no obstacle.
    if (sources.contains(DesktopAudioCaptureSource::system) && !granted.screenCaptureGranted)
        return DesktopAudioCaptureException(u"screen_capture_permission_denied"_qs,
                                            u"请在系统设置里允许屏幕与系统音频权限，重启 App 后再试。"_qs);
    if (sources.contains(DesktopAudioCaptureSource::microphone) && !granted.microphoneGranted) {
        // Without a device, granting permission would not help, so the user is told to connect
        // one.
        if (granted.microphoneDevicePresent)
            return DesktopAudioCaptureException(u"microphone_permission_denied"_qs, u"请先允许麦克风权限。"_qs);
        return DesktopAudioCaptureException(u"microphone_device_missing"_qs,
                                            u"未检测到麦克风设备，请连接麦克风后重试。"_qs);
    }
    return std::nullopt;
}

Error captureFailed(const QString& message)
{
    return Error{makeFailure<InterviewAudioSourceException>(InterviewAudioSourceFailureCode::captureFailed, message)};
}

InterviewAudioPacketSource packetSource(DesktopAudioCaptureSource source)
{
    switch (source) {
    case DesktopAudioCaptureSource::system:
        return InterviewAudioPacketSource::system;
    case DesktopAudioCaptureSource::microphone:
        return InterviewAudioPacketSource::microphone;
    }
    // Reached only by a value outside the enum; a new source needs its own case above.
    Q_UNREACHABLE();
}

} // namespace

MacDesktopAudioSource::MacDesktopAudioSource(std::shared_ptr<DesktopAudioCaptureClient> captureClient,
                                             RequestedSources requestedSources, QObject* parent)
    : QObject(parent)
    , m_client(std::move(captureClient))
    , m_requestedSources(std::move(requestedSources))
{
}

MacDesktopAudioSource::~MacDesktopAudioSource() = default;

Stream<InterviewAudioPacket> MacDesktopAudioSource::packets()
{
    return m_packets.stream();
}

Stream<QString> MacDesktopAudioSource::notices()
{
    return m_notices.stream();
}

QCoro::Task<Result<void>> MacDesktopAudioSource::start()
{
    if (m_running)
        co_return Ok();
    // Asked once and kept, so the sources checked for permission are the ones started, even if the
    // owner changes them during the wait.
    const DesktopAudioCaptureSources sources = m_requestedSources();
    // Turns null when this object is destroyed during a wait, which `this` itself could not show.
    const QPointer<MacDesktopAudioSource> self(this);
    const auto permissions = co_await m_client->checkPermissions();
    if (const Error* failed = permissions.error())
        co_return *failed;
    if (!self) // gone: there is nobody left to capture for
        co_return Ok();
    if (const auto missing = missingPermission(sources, permissions.value())) {
        markFailed(*missing);
        co_return captureFailed(missing->message());
    }

    // Listening begins before the host starts, so that events sent before its answer are not
    // missed.
    subscribe();
    const auto started = co_await m_client->start(sources);
    if (!self)
        co_return started;
    if (started.ok()) {
        m_running = true;
        m_status = InterviewAudioSourceStatus::capturing();
        co_return Ok();
    }
    // Undoes the subscription made above, so a failed start leaves no listener behind.
    m_events.cancel();
    const QString message = hostFailureText(started.failure());
    markFailed(DesktopAudioCaptureException(u"desktop_audio_start_failed"_qs, message));
    co_return captureFailed(message);
}

QCoro::Task<Result<void>> MacDesktopAudioSource::stop(bool)
{
    const QPointer<MacDesktopAudioSource> self(this);
    const auto stopped = co_await m_client->stop();
    if (!self)
        co_return stopped;
    // The subscription lasts until the host has answered, so frames delivered during the stop
    // still pass. The state then becomes idle even if the host reported a failure, which the
    // caller still receives.
    m_events.cancel();
    m_running = false;
    m_status = InterviewAudioSourceStatus::idle();
    co_return stopped;
}

void MacDesktopAudioSource::subscribe()
{
    // An overlapping start replaces the subscription of the one before it.
    m_events = m_client->events().listen({
        .onData = [this](const DesktopAudioCaptureEvent& event) { handle(event); },
        .onError =
            [this](const Failure& failure) {
                markFailed(DesktopAudioCaptureException(u"desktop_audio_event_error"_qs, failure->toString()));
            },
        .onDone = {},
    });
}

void MacDesktopAudioSource::markFailed(const DesktopAudioCaptureException& failure)
{
    // State is updated before the error goes out, so a listener that reads the status on receiving
    // it sees the failure. The event subscription is left in place.
    m_running = false;
    m_status = InterviewAudioSourceStatus::failed(failure.message());
    m_packets.addError(std::make_shared<const DesktopAudioCaptureException>(failure));
}

// Level events match no branch and are dropped.
void MacDesktopAudioSource::handle(const DesktopAudioCaptureEvent& event)
{
    if (const auto* frame = std::get_if<DesktopAudioFrameEvent>(&event)) {
        // Frames count as long as the subscription lasts, whatever the running flag says.
        m_packets.add({.source = packetSource(frame->source),
                       .format = InterviewAudioPacketFormat::pcmS16le16kMono,
                       .bytes = frame->bytes});
    } else if (const auto* error = std::get_if<DesktopAudioCaptureErrorEvent>(&event)) {
        // Clearing the running flag through this call lets a later start go to the host again.
        markFailed(DesktopAudioCaptureException(error->code, error->message, error->source));
    } else if (const auto* status = std::get_if<DesktopAudioStatusEvent>(&event)) {
        // Only the text of a status event is passed on; its state does not change the status kept
        // here.
        if (!status->message.isEmpty())
            m_notices.add(status->message);
    }
}

} // namespace vantoro
