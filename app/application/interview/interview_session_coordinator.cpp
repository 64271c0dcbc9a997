// The running session: audio routing, server events, diagnostics and the microphone's health.

#include "application/interview/interview_session_coordinator.h"

#include "application/interview/desktop_audio_failure.h"
#include "application/interview/session_release_steps.h"
#include "application/phone_relay/close_relay_client.h"
#include "data/services/interview_audio/interview_audio_frame_codec.h"
#include "data/services/interview_session/interview_session_transport.h"
#include "platform/audio/mobile_microphone_audio_source.h"
#include "platform/pc_relay/pc_relay_audio_source.h"
#include "utils/detached.h"

#include <QUuid>

namespace vantoro {

InterviewSessionCoordinator::InterviewSessionCoordinator(InterviewSessionRepository& repository,
                                                         AppAnalyticsService& analytics,
                                                         InterviewSessionAudioSources sources,
                                                         InterviewSessionCallbacks callbacks, Clock& clock,
                                                         QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_analytics(analytics)
    , m_sources(std::move(sources))
    , m_callbacks(std::move(callbacks))
    , m_clock(clock)
    , m_cleanups(clock)
{
    // The microphone is required and used below without a check, whereas the desktop source may be
    // null.
    Q_ASSERT(m_sources.microphone);
    // This subscription spans sessions, unlike the packet subscriptions, which are bound again on
    // each commit; dispose() cancels it.
    m_microphoneHealth = m_sources.microphone->healthEvents().listen(
        {.onData = [this](const MobileMicrophoneCaptureHealthEvent& event) { handleMicrophoneHealthEvent(event); }});
}

InterviewSessionCoordinator::~InterviewSessionCoordinator() = default;

bool InterviewSessionCoordinator::sendSettings(const InterviewCopilotInSessionSettings& settings)
{
    // False when there is no transport, as well as when the transport turns the settings down.
    return m_transport && m_transport->sendSettings(settings);
}

void InterviewSessionCoordinator::updateMicrophoneEnvironment(MobileMicrophoneCaptureEnvironmentState state)
{
    m_sources.microphone->updateEnvironment(state);
}

// Puts a started connection in place of the current one, if there is one. The new transport and
// relay are installed and bound before the old ones are released, so audio has somewhere to go
// throughout. The transport must be set, since listening dereferences it; the relay may be null.
void InterviewSessionCoordinator::commitSessionBundle(bool desktopAudioStarted, bool framed, Relay relay,
                                                      Transport transport)
{
    Transport previousTransport = std::exchange(m_transport, std::move(transport));
    StreamSubscription previousEvents = std::move(m_serverEvents);
    Relay previousRelay = std::exchange(m_relay, std::move(relay));
    StreamSubscription previousRelayPackets = std::move(m_relayPackets);

    // A session that already has an id keeps it and its counters when the transport is replaced;
    // after a close the id is gone, so counting starts from zero.
    ensureDiagnosticsSession();
    // Raised before listeners are bound, because each listener captures the number it was bound
    // with. Callbacks of the previous transport carry the old one and fail isCurrent().
    const quint64 serverGeneration = ++m_serverGeneration;
    const quint64 relayGeneration = ++m_pcRelayGeneration;
    const TransportId current = m_transport.get();

    listenToServer(current, serverGeneration);
    if (m_relay)
        listenToRelayAudio(m_relay, relayGeneration, current, serverGeneration);
    bindMicrophonePacketsTo(current, serverGeneration);
    if (desktopAudioStarted)
        bindDesktopPacketsTo(current, serverGeneration, framed);
    startDiagnosticsTimer(current, serverGeneration);

    // Until this point the old subscriptions could still deliver; such events were dropped by the
    // generation check.
    previousEvents.cancel();
    previousRelayPackets.cancel();
    // Closed in the background, so the new session does not wait for the old one to go.
    if (previousTransport)
        m_cleanups.start(closeSessionTransport(std::move(previousTransport)));
    if (previousRelay)
        m_cleanups.start(closeRelayClient(std::move(previousRelay)));
}

// The pointer alone is not enough: a new transport can be allocated at the address of a freed one.
// A callback bound under generation 4 is refused once the generation is 5, even if the addresses
// match.
bool InterviewSessionCoordinator::isCurrent(TransportId transport, quint64 serverGeneration) const
{
    return transport && transport == m_transport.get() && serverGeneration == m_serverGeneration;
}

bool InterviewSessionCoordinator::isCurrentRelay(RelayId relay, quint64 relayGeneration) const
{
    return relay && relay == m_relay.get() && relayGeneration == m_pcRelayGeneration;
}

void InterviewSessionCoordinator::listenToServer(TransportId transport, quint64 serverGeneration)
{
    // An error on the stream is reported and leaves the session open; the end of the stream closes
    // it. Event kinds other than errors and messages are passed over.
    m_serverEvents = m_transport->events().listen({
        .onData =
            [this, transport, serverGeneration](const InterviewSessionTransportEvent& event) {
                if (!isCurrent(transport, serverGeneration))
                    return;
                if (const auto* error = std::get_if<InterviewSessionTransportErrorEvent>(&event))
                    m_callbacks.onError(error->message);
                else if (const auto* message = std::get_if<InterviewSessionMessageEvent>(&event))
                    m_callbacks.onMessage(message->message);
            },
        .onError =
            [this, transport, serverGeneration](const Failure& failure) {
                if (isCurrent(transport, serverGeneration))
                    m_callbacks.onError(u"Connection error: "_qs + failure->toString());
            },
        .onDone =
            [this, transport, serverGeneration] {
                if (isCurrent(transport, serverGeneration))
                    closeGuarded(transport, serverGeneration);
            },
    });
}

void InterviewSessionCoordinator::listenToRelayAudio(const Relay& relay, quint64 relayGeneration, TransportId transport,
                                                     quint64 serverGeneration)
{
    const RelayId id = relay.get();
    m_relayPackets = PcRelayAudioSource(relay).packets().listen({
        .onData =
            [this, id, relayGeneration, transport, serverGeneration](const InterviewAudioPacket& packet) {
                // The relay is checked here and the server inside the send, so a packet passes
                // when both are still the ones it was bound to.
                if (isCurrentRelay(id, relayGeneration))
                    sendFramedAudioPacketTo(transport, serverGeneration, packet);
            },
        .onError =
            [this, id, relayGeneration, transport, serverGeneration](const Failure& failure) {
                if (!isCurrentRelay(id, relayGeneration))
                    return;
                m_callbacks.onError(u"Failed to process data: "_qs + failure->toString());
                // Carries the transport and generation along, so it closes nothing if the server
                // connection was replaced in the meantime.
                closeGuarded(transport, serverGeneration);
            },
        .onDone =
            [this, id, relayGeneration, transport, serverGeneration] {
                // Closing a session detaches the relay before closing its client, so the end that
                // our own close causes is not reported as a lost phone connection.
                if (!isCurrentRelay(id, relayGeneration) || !isCurrent(transport, serverGeneration))
                    return;
                m_callbacks.onError(u"手机音频连接已断开，请重新开始面试。"_qs);
                closeGuarded(transport, serverGeneration);
            },
    });
}

void InterviewSessionCoordinator::bindMicrophonePacketsTo(TransportId transport, quint64 serverGeneration)
{
    // The old listener goes first, so a packet is not sent twice after a rebind.
    m_microphonePackets.cancel();
    const auto phase = m_sources.microphone->healthPhase();
    // With no capture there is nothing to listen to. Stalled, restarting and suspended phases are
    // still bound, so audio after a recovery reaches the server.
    if (phase == MobileMicrophoneCaptureHealthPhase::idle || phase == MobileMicrophoneCaptureHealthPhase::failed)
        return;
    // The microphone's packets are whole WAV files: always sent plain.
    m_microphonePackets = m_sources.microphone->packets().listen(
        {.onData = [this, transport, serverGeneration](const InterviewAudioPacket& packet) {
            sendAudioTo(transport, serverGeneration, packet.bytes);
        }});
}

void InterviewSessionCoordinator::bindDesktopPacketsTo(TransportId transport, quint64 serverGeneration, bool framed)
{
    m_desktopPackets.cancel();
    if (!m_desktopAudioActive || !m_sources.desktop)
        return;
    // Whether packets are framed is fixed when they are bound; changing it takes a new binding.
    m_desktopPackets = m_sources.desktop->packets().listen({
        .onData =
            [this, transport, serverGeneration, framed](const InterviewAudioPacket& packet) {
                if (!isCurrent(transport, serverGeneration))
                    return;
                if (framed)
                    sendFramedAudioPacketTo(transport, serverGeneration, packet);
                else
                    sendAudioTo(transport, serverGeneration, packet.bytes);
            },
        .onError =
            [this, transport, serverGeneration](const Failure& failure) {
                if (isCurrent(transport, serverGeneration))
                    m_callbacks.onAudioError(describeDesktopAudioFailure(failure));
            },
    });
}

bool InterviewSessionCoordinator::sendAudioTo(TransportId transport, quint64 serverGeneration, const QByteArray& bytes)
{
    // Counts just what the transport accepted: of two 100-byte sends with the second refused, the
    // count is 1 and the total 100. For framed audio the size includes the framing, as the bytes
    // arrive here already encoded.
    if (bytes.isEmpty() || !isCurrent(transport, serverGeneration) || !m_transport->sendAudio(bytes))
        return false;
    ++m_wsSendCount;
    m_wsSendBytesTotal += bytes.size();
    // Kept in UTC: a local time looks the zone up afresh, on every frame.
    m_lastWsSendAt = m_clock.now();
    return true;
}

bool InterviewSessionCoordinator::sendFramedAudioPacketTo(TransportId transport, quint64 serverGeneration,
                                                          const InterviewAudioPacket& packet)
{
    // Checked before encoding, because the check in sendAudioTo() sees the encoded bytes and not
    // the packet's own.
    if (packet.bytes.isEmpty())
        return false;
    // The number moves on after an accepted send. If frame 7 is refused, the next packet is sent
    // as 7 again, so refusals leave no gap. Relay and desktop packets draw on the same sequence.
    if (!sendAudioTo(transport, serverGeneration, InterviewAudioFrameCodec::encodeFramedV1(packet, m_frameSequence)))
        return false;
    ++m_frameSequence; // wraps from the largest 32-bit value to 0, as the format expects
    return true;
}

void InterviewSessionCoordinator::closeGuarded(TransportId transport, quint64 serverGeneration)
{
    // Detached, because the stream callbacks that call this cannot await. The expected transport
    // and generation turn a late call into a no-op, unless a close is already running, which it
    // then joins.
    runDetached(this, close(false, serverGeneration, transport));
}

void InterviewSessionCoordinator::startDiagnosticsTimer(TransportId transport, quint64 serverGeneration)
{
    m_diagnosticsTimer.reset();
    // The first report goes out at once, so the server need not wait a whole interval for it.
    sendDiagnosticsToServer(transport, serverGeneration);
    m_diagnosticsTimer = m_clock.startTimer(kDiagnosticsInterval, true, [this, transport, serverGeneration] {
        if (!isCurrent(transport, serverGeneration)) {
            m_diagnosticsTimer.reset();
            return;
        }
        sendDiagnosticsToServer(transport, serverGeneration);
    });
}

void InterviewSessionCoordinator::sendDiagnosticsToServer(TransportId transport, quint64 serverGeneration)
{
    // Checked before the snapshot is taken, so a stale call does no work; it also guarantees that
    // the transport is set.
    if (isCurrent(transport, serverGeneration))
        m_transport->sendDiagnostics(m_callbacks.buildDiagnosticsPayload(diagnosticsSnapshot()));
}

void InterviewSessionCoordinator::sendCurrentDiagnosticsImmediately()
{
    if (m_transport)
        sendDiagnosticsToServer(m_transport.get(), m_serverGeneration);
}

InterviewSessionDiagnosticsSnapshot InterviewSessionCoordinator::diagnosticsSnapshot() const
{
    const MobileMicrophoneAudioSource& microphone = *m_sources.microphone;
    InterviewSessionDiagnosticsSnapshot snapshot{
        .clientSessionId = m_clientSessionId,
        .wsSendCount = m_wsSendCount,
        .wsSendBytesTotal = m_wsSendBytesTotal,
        .lastWsSendAt = m_lastWsSendAt ? std::optional(m_lastWsSendAt->toLocalTime()) : std::nullopt,
        .serverConnected = m_transport != nullptr,
        .audioChunkCount = microphone.audioChunkCount(),
        .audioChunkBytesTotal = microphone.audioChunkBytesTotal(),
        .lastAudioChunkAt = microphone.lastAudioChunkAt(),
        .timerActive = microphone.timerActive(),
        .subscriptionActive = microphone.hasChunkSubscription(),
        .recorderOpen = microphone.hasRecorder(),
        .recorderCapturing = microphone.isCapturing(),
        .microphoneHealthPhase = microphone.healthPhase(),
        .microphoneRebuildAttemptCount = microphone.rebuildAttemptCount(),
        .microphoneDroppedAudioBytesTotal = microphone.droppedAudioBytesTotal(),
        .lastMicrophonePacketAt = microphone.lastPacketSentAt(),
        .retiringCleanupCount = m_cleanups.running(),
    };
    // With no health event since the last reset, the reason, error and event time keep their
    // defaults.
    if (m_lastMicrophoneHealthEvent) {
        snapshot.microphoneHealthReason = m_lastMicrophoneHealthEvent->reason;
        if (m_lastMicrophoneHealthEvent->error)
            snapshot.microphoneHealthError = m_lastMicrophoneHealthEvent->error->toString();
        snapshot.lastMicrophoneHealthEventAt = m_lastMicrophoneHealthEvent->time;
    }
    return snapshot;
}

// The id, the counters and the frame number change together, so the figures reported under one id
// belong to that session and its frames count from 0. The microphone's own counters are reset with
// them.
void InterviewSessionCoordinator::resetDiagnostics()
{
    m_clientSessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_wsSendCount = 0;
    m_wsSendBytesTotal = 0;
    m_frameSequence = 0;
    m_lastWsSendAt.reset();
    m_lastMicrophoneHealthEvent.reset();
    m_sources.microphone->resetDiagnostics();
}

void InterviewSessionCoordinator::ensureDiagnosticsSession()
{
    if (!m_clientSessionId)
        resetDiagnostics();
}

// Turns capture health into notices, reports and, on failure, a close. The recovering flag pairs
// the notices: two stalls followed by a successful rebuild give one interruption notice and one
// recovery notice, but three diagnostics reports while a server is connected.
void InterviewSessionCoordinator::handleMicrophoneHealthEvent(const MobileMicrophoneCaptureHealthEvent& event)
{
    if (m_disposed)
        return;
    // Stored before the switch, so the diagnostics sent from the cases below already include this
    // event.
    m_lastMicrophoneHealthEvent = event;
    using Phase = MobileMicrophoneCaptureHealthPhase;
    switch (event.phase) {
    case Phase::idle:
    case Phase::starting:
    case Phase::restarting:
        return;
    case Phase::healthy:
        // Healthy events for other reasons, such as an ordinary start, pass silently, and so does
        // a rebuild for which no stall was announced.
        if (event.reason == MobileMicrophoneCaptureHealthReason::rebuildSucceeded && m_microphoneRecovering) {
            m_microphoneRecovering = false;
            m_callbacks.onNotice(u"麦克风采集已恢复"_qs);
            sendCurrentDiagnosticsImmediately();
        }
        return;
    case Phase::stalled:
        // Sent on repeated stalls too, although the notice is not repeated.
        sendCurrentDiagnosticsImmediately();
        if (!m_microphoneRecovering) {
            m_microphoneRecovering = true;
            m_callbacks.onNotice(u"麦克风采集中断，正在自动恢复…"_qs);
        }
        return;
    case Phase::suspended:
        m_callbacks.onNotice(u"应用已进入后台，返回后将自动检查麦克风状态"_qs);
        return;
    case Phase::failed:
        m_microphoneRecovering = false;
        // While the session is starting, stopping or idle, the failure is recorded but neither
        // announced nor answered with a close from here.
        if (m_lifecycleState != InterviewSessionLifecycleState::running)
            return;
        m_callbacks.onRecordingChanged(false);
        m_callbacks.onAudioError(u"麦克风采集已中断，请重新开始面试。"_qs);
        // Must come before the close, which detaches the transport this report is sent through.
        sendCurrentDiagnosticsImmediately();
        // Closes without flushing. Detached, since this handler is a plain callback and cannot
        // await.
        runDetached(this, close(false));
        return;
    }
}

} // namespace vantoro
