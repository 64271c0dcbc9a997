/*
 * Records system sound and the microphone through a sound server and passes frames, levels, states
 * and errors to one event handler. Starting, stopping and following device changes take turns in
 * one queue, so none of them sees another half done. Samples arrive by signal, also while such an
 * operation waits, and find their source by stream id. An operation may outlive the object while
 * it waits, so it checks a lifetime watch before it touches a member again.
 */
#include "desktop_audio_capture.h"

#include "os/sound_server_exception.h"
#include "platform/audio/desktop_audio_capture_channels.h"
#include "utils/clock.h"
#include "utils/detached.h"

namespace vantoro::host {

namespace {

using namespace desktop_audio;
using Source = DesktopAudioCaptureSource;

CaptureError serverError(const char16_t* code, const char16_t* message, const Failure& failure)
{
    return {.code = text(code), .message = text(message) + failure->toString()};
}

// What an operation answers when the capture went while it waited.
CaptureError captureGone()
{
    return {.code = text(kServerUnavailableCode), .message = text(kServerUnavailableMessage)};
}

constexpr std::array kSources{Source::system, Source::microphone};

} // namespace

// The server and the clock are not owned and must outlive this object, whose destructor still
// closes streams on the server.
DesktopAudioCapture::DesktopAudioCapture(SoundServer& server, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_server(&server)
    , m_clock(&clock)
{
    connect(m_server, &SoundServer::samplesRead, this, &DesktopAudioCapture::onSamples);
    connect(m_server, &SoundServer::streamEnded, this, &DesktopAudioCapture::onStreamEnded);
    connect(m_server, &SoundServer::devicesChanged, this, &DesktopAudioCapture::scheduleFollow);
}

DesktopAudioCapture::~DesktopAudioCapture()
{
    // Nobody is told of the last frames of a capture that goes.
    m_running = false;
    for (Capture& each : m_captures)
        closeStream(each);
}

void DesktopAudioCapture::setOnEvent(EventHandler handler)
{
    m_onEvent = std::move(handler);
}

QCoro::Task<QVariantMap> DesktopAudioCapture::permissionStatus()
{
    using namespace desktop_audio_capture;
    // A server that fails to answer reads as no microphone, not as an error. No member is used
    // after the wait, so this needs neither a watch nor a turn.
    const Result<SoundDevices> devices = co_await m_server->devices();
    // Nothing here asks the user; a microphone counts only where the server names a real input.
    const bool microphone = devices.ok() && !devices.value().input.isEmpty();
    QVariantMap status;
    status.insert(text(kScreenCaptureGranted), true);
    status.insert(text(kMicrophoneGranted), microphone);
    status.insert(text(kMicrophoneDevicePresent), microphone);
    co_return status;
}

QCoro::Task<std::optional<CaptureError>> DesktopAudioCapture::start(DesktopAudioCaptureSources sources)
{
    // The watch is taken before the first wait, while the object surely exists. The turn stays in
    // a local until the coroutine ends, which keeps the waits inside startNow() within it.
    const LifetimeGuard::Watch watch = m_lifetime.watch();
    const SerialTaskQueue::Turn turn = co_await m_operations.turn();
    if (!watch.alive())
        co_return captureGone();
    co_return co_await startNow(std::move(sources));
}

QCoro::Task<void> DesktopAudioCapture::stop()
{
    const LifetimeGuard::Watch watch = m_lifetime.watch();
    // A stop asked for during a start waits until that start is through, then closes what it
    // opened.
    const SerialTaskQueue::Turn turn = co_await m_operations.turn();
    if (watch.alive())
        stopNow();
}

QCoro::Task<std::optional<CaptureError>> DesktopAudioCapture::startNow(DesktopAudioCaptureSources sources)
{
    // Every start begins with a stop, so a stopped event goes out first, even when nothing was
    // running or no source was chosen.
    stopNow();
    if (sources.empty())
        co_return CaptureError{.code = text(kNoSourcesCode),
                               .message = text(desktop_audio_capture::kNoSourceSelectedMessage)};

    const LifetimeGuard::Watch watch = m_lifetime.watch();
    const Result<SoundDevices> found = co_await m_server->devices();
    if (!watch.alive())
        co_return captureGone();
    if (found.error())
        co_return serverError(kServerUnavailableCode, kServerUnavailableMessage, found.error()->error);
    const SoundDevices& devices = found.value();
    const bool system = sources.contains(Source::system);
    const bool microphone = sources.contains(Source::microphone);
    // Both devices are checked before a stream is opened, so a missing microphone never leaves
    // system sound briefly recording.
    if (system && devices.outputMonitor.isEmpty())
        co_return CaptureError{.code = text(kNoOutputCode), .message = text(kNoOutputMessage)};
    if (microphone && devices.input.isEmpty())
        co_return CaptureError{.code = text(kNoMicrophoneCode), .message = text(kNoMicrophoneMessage)};

    // Set before the streams open, so that a device change meanwhile still schedules a look, which
    // waits behind this start. A failed start takes it back.
    m_running = true;
    m_sources = sources;
    // Numbering, device and level throttle start afresh here; a later change of device replaces
    // only the stream and the device name.
    for (Capture& each : m_captures)
        each = Capture{};
    if (system) {
        const Result<SoundServer::StreamId> opened = co_await m_server->openRecordStream(devices.outputMonitor);
        if (!watch.alive())
            co_return captureGone();
        if (opened.error()) {
            m_running = false;
            co_return serverError(kSystemStartFailedCode, kSystemStartFailedMessage, opened.error()->error);
        }
        // Until the id is stored, samples of this stream match no source and onSamples() drops
        // them.
        capture(Source::system).stream = opened.value();
        capture(Source::system).device = devices.outputMonitor;
    }
    if (microphone) {
        const std::optional<CaptureError> failed = co_await openMicrophone(devices.input);
        if (!watch.alive())
            co_return captureGone();
        if (failed) {
            // Nothing is left running after a failed start.
            closeStream(capture(Source::system));
            m_running = false;
            co_return failed;
        }
    }
    // The microphone's own recording event has already gone out from openMicrophone(); this one
    // speaks for the whole capture.
    emitEvent(statusEvent(desktop_audio_capture::kRecordingState));
    co_return std::nullopt;
}

void DesktopAudioCapture::stopNow()
{
    m_followTimer.reset();
    // The streams close while m_running is still set, so onSamples() lets their last frames out
    // ahead of the stopped event. The destructor does it the other way round to keep them in.
    for (Capture& each : m_captures)
        closeStream(each);
    m_running = false;
    emitEvent(statusEvent(desktop_audio_capture::kStoppedState));
}

// The name is taken by value, so the coroutine holds its own copy across the wait.
QCoro::Task<std::optional<CaptureError>> DesktopAudioCapture::openMicrophone(QString device)
{
    const LifetimeGuard::Watch watch = m_lifetime.watch();
    const Result<SoundServer::StreamId> opened = co_await m_server->openRecordStream(device);
    if (!watch.alive())
        co_return captureGone();
    Capture& microphone = capture(Source::microphone);
    // Noted even if the open failed: followDevices() then sees the same device without a stream
    // and tries it again at the next change.
    microphone.device = device;
    if (const Error* error = opened.error()) {
        if (dynamic_cast<const SoundFormatException*>(error->error.get()))
            co_return CaptureError{.code = text(kMicrophoneFormatUnavailableCode),
                                   .message = text(kMicrophoneFormatUnavailableMessage)};
        co_return serverError(kMicrophoneStartFailedCode, kMicrophoneStartFailedMessage, error->error);
    }
    microphone.stream = opened.value();
    emitEvent(statusEvent(desktop_audio_capture::kRecordingState, {}, Source::microphone));
    co_return std::nullopt;
}

void DesktopAudioCapture::scheduleFollow()
{
    // With nothing running there is no stream to move, and a start asks for the devices itself.
    if (!m_running)
        return;
    // A burst of changes leads to one look at the devices, once they settled.
    m_followTimer = m_clock->startTimer(kDeviceChangeDebounce, false, [this] { runDetached(this, followDevices()); });
}

QCoro::Task<void> DesktopAudioCapture::followDevices()
{
    const LifetimeGuard::Watch watch = m_lifetime.watch();
    const SerialTaskQueue::Turn turn = co_await m_operations.turn();
    // A stop may have had its turn between the timer and this one.
    if (!watch.alive() || !m_running)
        co_return;
    const Result<SoundDevices> found = co_await m_server->devices();
    if (!watch.alive() || !m_running)
        co_return;
    if (found.error()) {
        emitEvent(errorEvent(serverError(kStreamStoppedCode, kStreamStoppedMessage, found.error()->error)));
        stopNow();
        co_return;
    }
    const SoundDevices devices = found.value();
    if (m_sources.contains(Source::system)) {
        co_await followOutput(devices.outputMonitor);
        // followOutput() may have stopped the whole capture, and then the microphone must stay
        // closed.
        if (!watch.alive() || !m_running)
            co_return;
    }
    const Capture& microphone = capture(Source::microphone);
    // A new name moves the microphone. The same name is tried again only without a stream, as
    // after a failed open. If there was no input and still is none, both are false and the app is
    // not told twice.
    const bool inputChanged = devices.input != microphone.device;
    const bool inputToRetry = !microphone.stream && !devices.input.isEmpty();
    if (m_sources.contains(Source::microphone) && (inputChanged || inputToRetry))
        co_await followInput(devices.input);
}

QCoro::Task<void> DesktopAudioCapture::followOutput(QString monitor)
{
    Capture& system = capture(Source::system);
    // A stream that ended by itself has no id left, so it is opened again even on the same output.
    if (system.stream && system.device == monitor)
        co_return;
    // Losing the last output ends the whole capture, the microphone included, while a lost
    // microphone leaves system sound running.
    if (monitor.isEmpty()) {
        emitEvent(errorEvent(
            {.code = text(kStreamStoppedCode), .message = text(kStreamStoppedMessage) + text(kNoOutputLeftReason)}));
        stopNow();
        co_return;
    }
    // The new output's sound goes on under the same numbering, without a word to the app.
    closeStream(system);
    const LifetimeGuard::Watch watch = m_lifetime.watch();
    const Result<SoundServer::StreamId> opened = co_await m_server->openRecordStream(monitor);
    if (!watch.alive())
        co_return;
    if (opened.error()) {
        emitEvent(errorEvent(serverError(kStreamStoppedCode, kStreamStoppedMessage, opened.error()->error)));
        stopNow();
        co_return;
    }
    capture(Source::system).stream = opened.value();
    capture(Source::system).device = monitor;
}

QCoro::Task<void> DesktopAudioCapture::followInput(QString input)
{
    const auto microphone = Source::microphone;
    emitEvent(statusEvent(desktop_audio_capture::kRestartingState, text(kMicrophoneRestartingMessage), microphone));
    closeStream(capture(microphone));
    if (input.isEmpty()) {
        // With the name cleared, another look that finds no input sees no change and does not
        // repeat the error; an input that comes back is opened.
        capture(microphone).device.clear();
        emitEvent(errorEvent({.code = text(kMicrophoneReconnectFailedCode),
                              .message = text(kMicrophoneReconnectFailedMessage) + text(kNoMicrophoneMessage)},
                             microphone));
        co_return;
    }
    const LifetimeGuard::Watch watch = m_lifetime.watch();
    const std::optional<CaptureError> failed = co_await openMicrophone(input);
    if (!watch.alive())
        co_return;
    // The capture runs on without the microphone, and the next device change tries it again.
    if (failed) {
        emitEvent(errorEvent({.code = text(kMicrophoneReconnectFailedCode),
                              .message = text(kMicrophoneReconnectFailedMessage) + failed->message},
                             microphone));
        co_return;
    }
    // openMicrophone() has already reported recording; this second event adds the message that the
    // microphone is back.
    emitEvent(statusEvent(desktop_audio_capture::kRecordingState, text(kMicrophoneReconnectedMessage), microphone));
}

void DesktopAudioCapture::closeStream(Capture& capture)
{
    // Still the current stream while it closes, so that its last frame goes out under its numbering.
    if (capture.stream) {
        m_server->closeRecordStream(*capture.stream);
        capture.stream.reset();
    }
}

void DesktopAudioCapture::onSamples(SoundServer::StreamId stream, const QList<float>& samples)
{
    if (!m_running)
        return;
    for (const Source source : kSources) {
        Capture& current = capture(source);
        // A source without a stream matches no id, so late samples of a stream already replaced
        // are dropped.
        if (current.stream != stream)
            continue;
        const std::optional<QByteArray> bytes = pcm16Data(samples);
        if (!bytes)
            return;
        // One reading stamps both events, and a level goes out ahead of its frame. The throttle
        // holds back levels only, never frames.
        const qint64 now = wallClockMs();
        if (current.levels.admit(now)) {
            if (const std::optional<AudioLevel> level = audioLevel(samples))
                emitEvent(levelEvent(source, level->rms, level->peak, now));
        }
        // An empty buffer returned above, so it uses up no number.
        emitEvent(frameEvent(source, current.nextSequence++, now, *bytes));
        return;
    }
}

void DesktopAudioCapture::onStreamEnded(SoundServer::StreamId stream)
{
    for (Capture& each : m_captures) {
        if (each.stream == stream) {
            // The device name stays, so the look scheduled here finds a known device without a
            // stream and opens it again.
            each.stream.reset();
            scheduleFollow();
        }
    }
}

void DesktopAudioCapture::emitEvent(const QVariantMap& event)
{
    if (m_onEvent)
        m_onEvent(event);
}

DesktopAudioCapture::Capture& DesktopAudioCapture::capture(DesktopAudioCaptureSource source)
{
    // Slot 0 holds system sound and slot 1 the microphone.
    return m_captures.at(source == Source::system ? 0 : 1);
}

qint64 DesktopAudioCapture::wallClockMs() const
{
    return m_clock->now().toMSecsSinceEpoch();
}

} // namespace vantoro::host
