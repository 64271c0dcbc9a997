/*
 * Turns calls into host method calls and host events into a broadcast that several listeners can
 * share. Replies are reduced to success, an error or a permission status. The event side works
 * through two members: `m_hostEvents` is the subscription to the host, and `m_events` passes
 * parsed events on. When the host ends its stream, both are replaced, so the client can be
 * listened to again.
 */
#include "platform/audio/channel_desktop_audio_capture_client.h"

#include "platform/audio/desktop_audio_capture_channels.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/reply_without_value.h"
#include "utils/clock.h"

#include <QVariantList>
#include <QVariantMap>

namespace vantoro {

namespace {

using namespace desktop_audio_capture;

QString text(const char16_t* constant)
{
    return QString::fromUtf16(constant);
}

// An empty set still sends the "sources" key, with an empty list.
QVariant sourcesArgument(const DesktopAudioCaptureSources& sources)
{
    QVariantList names;
    for (const DesktopAudioCaptureSource source : sources)
        names.append(name(source));
    return QVariantMap{{text(kSourcesArgument), names}};
}

// The call is taken by value, so this coroutine owns it while it waits. An error reply is passed
// on unchanged, and only a successful one is read as a permission map.
QCoro::Task<Result<DesktopAudioCapturePermissionStatus>> permissionsFrom(QCoro::Task<Result<QVariant>> call)
{
    const Result<QVariant> reply = co_await std::move(call);
    if (const Error* failed = reply.error())
        co_return *failed;
    co_return Ok(DesktopAudioCapturePermissionStatus::fromMap(reply.value()));
}

} // namespace

ChannelDesktopAudioCaptureClient::ChannelDesktopAudioCaptureClient(BinaryMessenger& messenger, Clock& clock)
    : m_messenger(&messenger)
    , m_clock(&clock)
    , m_methods(text(kMethodChannel), messenger)
    , m_events(makeBroadcast())
{
}

ChannelDesktopAudioCaptureClient::~ChannelDesktopAudioCaptureClient() = default;

QCoro::Task<Result<void>> ChannelDesktopAudioCaptureClient::start(DesktopAudioCaptureSources sources)
{
    return replyWithoutValue(m_methods.invokeMethod(text(kStart), sourcesArgument(sources)));
}

QCoro::Task<Result<void>> ChannelDesktopAudioCaptureClient::stop()
{
    return replyWithoutValue(m_methods.invokeMethod(text(kStop)));
}

QCoro::Task<Result<DesktopAudioCapturePermissionStatus>> ChannelDesktopAudioCaptureClient::checkPermissions()
{
    return permissionsFrom(m_methods.invokeMethod(text(kCheckPermissions)));
}

QCoro::Task<Result<DesktopAudioCapturePermissionStatus>>
ChannelDesktopAudioCaptureClient::requestPermissions(DesktopAudioCaptureSources sources)
{
    return permissionsFrom(m_methods.invokeMethod(text(kRequestPermissions), sourcesArgument(sources)));
}

Stream<DesktopAudioCaptureEvent> ChannelDesktopAudioCaptureClient::events()
{
    return m_events.stream();
}

StreamBroadcast<DesktopAudioCaptureEvent> ChannelDesktopAudioCaptureClient::makeBroadcast()
{
    // Both callbacks capture `this` and use `m_hostEvents`, which is constructed after `m_events`;
    // they must not run before the constructor is done.
    return StreamBroadcast<DesktopAudioCaptureEvent>([this] { listenToHost(); }, [this] { m_hostEvents.cancel(); });
}

void ChannelDesktopAudioCaptureClient::listenToHost()
{
    m_hostEvents = EventChannel(text(kEventChannel), *m_messenger)
                       .receiveStream()
                       .listen({
                           .onData =
                               [this](const QVariant& value) {
                                   // The clock is read as each event arrives, and the parser gets
                                   // that time along with the value. A value it cannot parse adds
                                   // nothing to the broadcast.
                                   if (auto event = parseDesktopAudioCaptureEvent(value, m_clock->now()))
                                       m_events.add(*event);
                               },
                           .onError = [this](const Failure& failure) { m_events.addError(failure); },
                           .onDone = [this] { hostStreamEnded(); },
                       });
}

void ChannelDesktopAudioCaptureClient::hostStreamEnded()
{
    // The listeners hear the end; whoever listens later subscribes to the host afresh.
    m_hostEvents = StreamSubscription();
    // Swapped before closing, so a listener that calls `events()` on hearing the end gets the new
    // broadcast and not the one being closed.
    const auto ended = std::exchange(m_events, makeBroadcast());
    ended.close();
}

} // namespace vantoro
