/*
 * Runs a relay server for a phone and feeds it either captured audio or screenshots taken on
 * request. start() opens the server, then connects the audio source or the command stream; stop()
 * takes both down and leaves the service ready for another start, while dispose() is final. Each
 * start takes a new generation and each stop invalidates it, so work that resumes after a wait
 * compares its generation before it acts. Because a wait can also outlast the service, coroutines
 * hold a QPointer and check it before touching members.
 */
#include "application/pc_relay/desktop_pc_relay_service.h"

#include "platform/audio/interview_audio_source.h"
#include "platform/screenshot/desktop_screenshot_exception.h"
#include "utils/deadline.h"
#include "utils/detached.h"
#include "utils/general_exception.h"

#include <QPointer>

namespace vantoro {

namespace {

Error stateError(const QString& message)
{
    return Error{makeFailure<GeneralException>(message)};
}

Error cancelledStart()
{
    return stateError(u"PC relay start was cancelled"_qs);
}

// What the host's reply holds after "base64,", or the whole reply; none when empty.
std::optional<QString> base64Of(const std::optional<QString>& reply)
{
    constexpr QStringView kMarker = u"base64,";
    if (!reply)
        return std::nullopt;
    const qsizetype marker = reply->indexOf(kMarker);
    // For "data:image/png;base64,QUJD" the marker is at 15 and 7 long, so the text from 22 on,
    // "QUJD", is kept.
    QString base64 = marker < 0 ? *reply : reply->mid(marker + kMarker.size());
    if (base64.isEmpty())
        return std::nullopt;
    return base64;
}

using Capture = std::optional<Result<std::optional<QString>>>;

// Turns the capture into a completer's outcome, so that it can be waited for with a deadline. An
// empty Capture stands for the deadline having passed; a filled one holds the host's own result,
// which may be an error or no image.
QCoro::Task<void> completeWith(QCoro::Task<Result<std::optional<QString>>> capture, Completer<Capture> outcome)
{
    outcome.complete(co_await std::move(capture));
}

} // namespace

DesktopPcRelayService::DesktopPcRelayService(std::shared_ptr<InterviewAudioSource> desktopAudio,
                                             std::shared_ptr<DesktopScreenshotClient> screenshots,
                                             std::unique_ptr<PcRelayServer> server, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_audio(std::move(desktopAudio))
    , m_screenshots(std::move(screenshots))
    , m_server(std::move(server))
    , m_clock(&clock)
{
}

DesktopPcRelayService::~DesktopPcRelayService()
{
    // A destructor cannot await, so only the event stream is closed here; the awaited shutdown of
    // audio and server is in dispose().
    m_events.close();
}

QCoro::Task<Result<PcRelayServerEndpoint>> DesktopPcRelayService::start(bool useAudio)
{
    if (m_disposed)
        co_return stateError(u"Desktop PC relay service is disposed"_qs);
    if (m_running && m_server->endpoint())
        co_return Ok{*m_server->endpoint()};
    // A second caller shares the pending start, whatever `useAudio` it passed, instead of starting
    // the server twice.
    if (m_pendingStart) {
        const Completer<Result<PcRelayServerEndpoint>> pending = m_pendingStart->outcome;
        co_return co_await pending.future();
    }
    const QPointer<DesktopPcRelayService> self(this);
    const quint64 generation = m_generation.next();
    Completer<Result<PcRelayServerEndpoint>> outcome;
    m_pendingStart = PendingStart{.generation = generation, .outcome = outcome};
    Result<PcRelayServerEndpoint> started = co_await relayStart(generation, useAudio);
    // The entry is cleared before the outcome is completed, so a waiter that resumes and calls
    // start() again does not find the finished start. Completing needs no member, so waiters get
    // their answer even when the service is gone.
    if (self && m_pendingStart && m_pendingStart->generation == generation)
        m_pendingStart.reset();
    outcome.complete(started);
    co_return started;
}

QCoro::Task<Result<PcRelayServerEndpoint>> DesktopPcRelayService::relayStart(quint64 generation, bool useAudio)
{
    const QPointer<DesktopPcRelayService> self(this);
    Result<PcRelayServerEndpoint> started
        = co_await m_server->start(useAudio ? PcRelayWirePurpose::interview : PcRelayWirePurpose::writtenTest);
    if (!self)
        co_return cancelledStart();
    // A stop() or dispose() during the wait has invalidated the generation. The server may have
    // come up all the same, so it is stopped again; a failure of its own is reported in preference
    // to the cancellation.
    if (started.error() || !m_generation.isCurrent(generation)) {
        co_await m_server->stop();
        co_return started.error() ? *started.error() : cancelledStart();
    }
    if (useAudio) {
        const Result<void> forwarding = co_await startAudioForwarding();
        if (!self)
            co_return cancelledStart();
        if (forwarding.error() || !m_generation.isCurrent(generation)) {
            // Undone in reverse order, audio before server. The service may go during the first
            // wait, hence the check before the second.
            co_await stopAudioIfStarted();
            if (self)
                co_await m_server->stop();
            co_return forwarding.error() ? *forwarding.error() : cancelledStart();
        }
        stopAudioWhenThePhoneLeaves();
    } else {
        // Only a written test's phone may ask for screenshots.
        m_commands = m_server->commands().listen(
            {.onData = [this](const PcRelayCommand& command) { onCommand(command); }});
    }
    m_running = true;
    co_return started;
}

QCoro::Task<Result<void>> DesktopPcRelayService::startAudioForwarding()
{
    // Listening begins before the source starts, so packets delivered during its start are
    // forwarded too.
    m_audioPackets = m_audio->packets().listen({.onData = [this](const InterviewAudioPacket& packet) {
        // Nothing is queued: without a paired phone the packet is dropped and capture goes on.
        if (packet.source == InterviewAudioPacketSource::microphone)
            static_cast<void>(m_server->sendMicrophoneAudio(packet.bytes));
        else
            static_cast<void>(m_server->sendSystemAudio(packet.bytes));
    }});
    const QPointer<DesktopPcRelayService> self(this);
    const Result<void> started = co_await m_audio->start();
    if (!self)
        co_return started;
    if (started.error()) {
        m_audioPackets.cancel();
        co_return started;
    }
    // Set only after a successful start, so a source this run did not start is not stopped by it.
    m_audioStarted = true;
    co_return started;
}

void DesktopPcRelayService::stopAudioWhenThePhoneLeaves()
{
    // The phone spent this run's code, so no phone can join it again: capturing on would record
    // for nobody. A new run (a new code) starts the capture again.
    m_phone = m_server->clientConnectedChanges().listen({.onData = [this](bool connected) {
        // Only the capture ends here; the server and `m_running` stay as they are until stop().
        if (!connected && m_running)
            runDetached(this, stopAudioIfStarted());
    }});
}

QCoro::Task<void> DesktopPcRelayService::stopAudioIfStarted()
{
    m_phone.cancel();
    m_audioPackets.cancel();
    // The flag is cleared before the wait, so when the phone leaves and stop() follows at once,
    // the source is asked to stop only once.
    if (!std::exchange(m_audioStarted, false))
        co_return;
    // The source is shared with its owner, so it outlives this wait.
    const std::shared_ptr<InterviewAudioSource> audio = m_audio;
    static_cast<void>(co_await audio->stop(false));
}

QCoro::Task<void> DesktopPcRelayService::stop()
{
    // Comes before the early return: a start that is still pending may show none of the states
    // tested below, and must learn that it was cancelled.
    m_generation.invalidate();
    if (!m_running && !m_server->isListening() && !m_audioStarted)
        co_return;
    const QPointer<DesktopPcRelayService> self(this);
    m_running = false;
    m_commands.cancel();
    // Reset here because a capture from the old generation no longer clears the flag when it ends;
    // the next run would otherwise answer each request as busy.
    m_capturing = false;
    co_await stopAudioIfStarted();
    if (self)
        co_await m_server->stop();
}

QCoro::Task<void> DesktopPcRelayService::dispose()
{
    if (m_disposed)
        co_return;
    // Set first so that no new start gets in during the waits below. The pending start is then
    // invalidated and awaited, so its own clean-up is over before the server is stopped and
    // disposed.
    m_disposed = true;
    m_generation.invalidate();
    const QPointer<DesktopPcRelayService> self(this);
    if (m_pendingStart) {
        const Completer<Result<PcRelayServerEndpoint>> pending = m_pendingStart->outcome;
        static_cast<void>(co_await pending.future());
    }
    if (!self)
        co_return;
    co_await stop();
    if (!self)
        co_return;
    co_await m_server->dispose();
    m_events.close();
}

QCoro::Task<Result<DesktopScreenshotPermissionStatus>> DesktopPcRelayService::checkScreenshotPermissions()
{
    return m_screenshots->checkPermissions();
}

QCoro::Task<Result<DesktopScreenshotPermissionStatus>> DesktopPcRelayService::requestScreenshotPermissions()
{
    return m_screenshots->requestPermissions();
}

void DesktopPcRelayService::onCommand(const PcRelayCommand& command)
{
    const quint64 generation = m_generation.current();
    if (m_capturing) {
        reportFailure(u"desktop_screenshot_busy"_qs, u"电脑正在处理上一张截图，请稍后再试。"_qs, command, generation);
        return;
    }
    m_capturing = true;
    runDetached(this, capture(command, generation), [this, generation] {
        // A capture that outlives its run must not clear the flag of a capture begun in the next
        // run.
        if (m_generation.isCurrent(generation))
            m_capturing = false;
    });
}

QCoro::Task<void> DesktopPcRelayService::capture(PcRelayCommand command, quint64 generation)
{
    const QPointer<DesktopPcRelayService> self(this);
    Completer<Capture> outcome;
    // The task runs without being awaited, and nothing here cancels it at the deadline: a late
    // image only completes an outcome that is no longer waited for.
    static_cast<void>(completeWith(m_screenshots->capturePrimaryDisplay(), outcome));
    const Capture captured = co_await awaitWithDeadline(outcome, *m_clock, kCaptureLimit, Capture());
    // After a stop the result is dropped without a message, since its run is over.
    if (!self || !m_running || !m_generation.isCurrent(generation))
        co_return;
    if (!captured) {
        reportFailure(u"desktop_screenshot_timeout"_qs, u"电脑截图超时，请切回题目窗口后重试。"_qs, command, generation);
        co_return;
    }
    if (const Error* failed = captured->error()) {
        // The host's exception brings its own code and message, which are passed on; other
        // failures get a general code.
        if (const auto* host = dynamic_cast<const DesktopScreenshotException*>(failed->error.get()))
            reportFailure(host->code(), host->message(), command, generation);
        else
            reportFailure(u"desktop_screenshot_capture_failed"_qs, u"截取电脑屏幕失败："_qs + failed->error->toString(),
                          command, generation);
        co_return;
    }
    const std::optional<QString> base64 = base64Of(captured->value());
    if (!base64) {
        reportFailure(u"desktop_screenshot_empty"_qs, u"电脑没有生成有效截图，请确认屏幕可用后重试。"_qs, command,
                      generation);
        co_return;
    }
    if (!m_server->sendScreenshot(*base64, command.requestId, command.action)) {
        reportFailure(u"pc_relay_client_disconnected"_qs, u"手机连接已断开，请重新连接后再截图。"_qs, command,
                      generation);
        co_return;
    }
    m_events.add(DesktopPcRelayScreenshotSent{});
}

void DesktopPcRelayService::reportFailure(const QString& code, const QString& message, const PcRelayCommand& command,
                                          quint64 generation)
{
    if (!m_running || !m_generation.isCurrent(generation))
        return;
    // The phone may be gone already, so the result of sending is ignored and the desktop is told
    // in either case.
    static_cast<void>(m_server->sendError(code, message, command.requestId));
    m_events.add(DesktopPcRelayScreenshotFailed{.message = message});
}

} // namespace vantoro
