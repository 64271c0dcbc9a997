#pragma once

#include "application/interview/interview_session_callbacks.h"
#include "application/interview/interview_session_lifecycle_state.h"
#include "application/interview/interview_session_start_request.h"
#include "application/interview/interview_session_start_result.h"
#include "application/interview/owned_cleanups.h"
#include "application/interview/start_cancel_signal.h"
#include "domain/models/interview/interview_copilot_in_session_settings.h"
#include "platform/audio/mobile_microphone_capture_environment_state.h"
#include "platform/audio/mobile_microphone_capture_health_event.h"
#include "platform/pc_relay/pc_relay_client.h"
#include "utils/completer.h"
#include "utils/stream.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace vantoro {

class AppAnalyticsService;
class Clock;
class InterviewAudioSource;
class InterviewSessionRepository;
class InterviewSessionTransport;
class MobileMicrophoneAudioSource;
struct InterviewAudioPacket;

// Where a session's audio can come from.
struct InterviewSessionAudioSources {
    // The phone's microphone; always there, and disposed with the coordinator.
    std::shared_ptr<MobileMicrophoneAudioSource> microphone{};
    // Native desktop capture; none where the platform has none.
    std::shared_ptr<InterviewAudioSource> desktop{};
    // Pins and authenticates the socket of a phone's desktop relay.
    PcRelayClientFactory relayClients{};
};

// The one live interview session of the app: starts the capture, opens the session socket,
// routes audio in and server messages out, sends diagnostics, watches the microphone, and
// closes everything within bounded waits. Every asynchronous step can be overtaken by a
// close, a new start or disposal, so each carries the generation it was made for and does
// nothing once that is stale.
class InterviewSessionCoordinator final : public QObject {
public:
    static constexpr std::chrono::seconds kDiagnosticsInterval{10};
    static constexpr std::chrono::seconds kStartRaceLimit{20};
    static constexpr std::chrono::seconds kCleanupWait = OwnedCleanups::kWait;

    // `repository`, `analytics` and `clock` must outlive the coordinator.
    InterviewSessionCoordinator(InterviewSessionRepository& repository, AppAnalyticsService& analytics,
                                InterviewSessionAudioSources sources, InterviewSessionCallbacks callbacks, Clock& clock,
                                QObject* parent = nullptr);
    ~InterviewSessionCoordinator() override;

    // Never throws: every failure is an outcome.
    [[nodiscard]] QCoro::Task<InterviewSessionStartOperationResult>
    startSessionOperation(std::shared_ptr<const InterviewSessionStartRequest> request);
    // False without a session on the server.
    bool sendSettings(const InterviewCopilotInSessionSettings& settings);
    // Concurrent closes share one; a close whose guards name an older session does nothing.
    [[nodiscard]] QCoro::Task<void> close(bool flushAudio, std::optional<quint64> expectedGeneration = std::nullopt,
                                          const InterviewSessionTransport* expectedServerTransport = nullptr);
    // Final: closes without flushing and disposes the microphone.
    [[nodiscard]] QCoro::Task<void> dispose();
    void updateMicrophoneEnvironment(MobileMicrophoneCaptureEnvironmentState state);
    void resetDiagnostics();
    void ensureDiagnosticsSession();

    [[nodiscard]] InterviewSessionLifecycleState lifecycleState() const { return m_lifecycleState; }
    // A session socket is current.
    [[nodiscard]] bool isConnected() const { return m_transport != nullptr; }
    [[nodiscard]] quint64 serverGeneration() const { return m_serverGeneration; }
    [[nodiscard]] const InterviewSessionTransport* currentTransport() const { return m_transport.get(); }
    [[nodiscard]] int retiringCleanupCount() const { return m_cleanups.running(); }

private:
    using Transport = std::shared_ptr<InterviewSessionTransport>;
    using Relay = std::shared_ptr<PcRelayClient>;
    using Outcome = InterviewSessionStartOutcome;
    using StartResult = InterviewSessionStartOperationResult;

    struct PendingStart {
        quint64 generation = 0;
        std::shared_ptr<const InterviewSessionStartRequest> request{};
        std::shared_ptr<StartCancelSignal> cancel{};
        Completer<StartResult> outcome{};
        // Completed with the outcome; a close waits on this one, so its time limit leaves
        // the outcome alone.
        Completer<bool> finished{};
    };
    // A relay connected during a start and not yet committed.
    struct PendingRelay {
        Relay client{};
        StreamSubscription placeholder{};
        std::shared_ptr<bool> lost = std::make_shared<bool>(false);
    };
    // What a start has acquired so far, for its release when it fails or is overtaken.
    struct Acquired {
        bool desktop = false;
        bool microphone = false;
        Relay relay{};
        Transport transport{};
    };
    struct CloseInProgress {
        quint64 generation = 0;
        Completer<bool> done{};
    };

    // Start: admission, acquisition, commit and release.
    [[nodiscard]] QCoro::Task<void> runAdmittedStart(PendingStart start);
    [[nodiscard]] QCoro::Task<StartResult> executeStart(quint64 generation,
                                                        std::shared_ptr<const InterviewSessionStartRequest> request,
                                                        std::shared_ptr<StartCancelSignal> cancel);
    // An `Error` is a failure the start did not foresee; what was acquired is in `acquired`.
    [[nodiscard]] QCoro::Task<Result<StartResult>>
    acquireAndCommit(quint64 generation, std::shared_ptr<const InterviewSessionStartRequest> request,
                     std::shared_ptr<StartCancelSignal> cancel, std::shared_ptr<Acquired> acquired);
    [[nodiscard]] bool isCurrentStart(quint64 generation) const;
    [[nodiscard]] bool usesDesktopAudio(const InterviewSessionStartRequest& request) const;
    void finishFailedStart(quint64 generation, bool notify);
    void trackStartResult(const InterviewSessionStartRequest& request, bool success);
    // Reports a failed start: `onError` (when `shownError` is set), analytics, back to idle.
    [[nodiscard]] StartResult failStart(quint64 generation, const InterviewSessionStartRequest& request,
                                        Failure failure, const std::optional<QString>& shownError, bool notify);
    [[nodiscard]] QCoro::Task<void> releasePendingStart(Acquired acquired);
    [[nodiscard]] QCoro::Task<Result<void>> startDesktopAudioSource();
    [[nodiscard]] QCoro::Task<bool> startMicrophoneRecording();
    void holdPendingRelay(const Relay& client);

    // Running session. Listeners name their session by the transport's and relay's address
    // and the generation, and do nothing once those are no longer current.
    using TransportId = const InterviewSessionTransport*;
    using RelayId = const PcRelayClient*;
    void commitSessionBundle(bool desktopAudioStarted, bool framed, Relay relay, Transport transport);
    [[nodiscard]] bool isCurrent(TransportId transport, quint64 serverGeneration) const;
    [[nodiscard]] bool isCurrentRelay(RelayId relay, quint64 relayGeneration) const;
    void listenToServer(TransportId transport, quint64 serverGeneration);
    void listenToRelayAudio(const Relay& relay, quint64 relayGeneration, TransportId transport,
                            quint64 serverGeneration);
    void bindMicrophonePacketsTo(TransportId transport, quint64 serverGeneration);
    void bindDesktopPacketsTo(TransportId transport, quint64 serverGeneration, bool framed);
    bool sendAudioTo(TransportId transport, quint64 serverGeneration, const QByteArray& bytes);
    bool sendFramedAudioPacketTo(TransportId transport, quint64 serverGeneration, const InterviewAudioPacket& packet);
    void closeGuarded(TransportId transport, quint64 serverGeneration);

    // Diagnostics and microphone health.
    void startDiagnosticsTimer(TransportId transport, quint64 serverGeneration);
    void sendDiagnosticsToServer(TransportId transport, quint64 serverGeneration);
    void sendCurrentDiagnosticsImmediately();
    [[nodiscard]] InterviewSessionDiagnosticsSnapshot diagnosticsSnapshot() const;
    void handleMicrophoneHealthEvent(const MobileMicrophoneCaptureHealthEvent& event);

    // Close.
    [[nodiscard]] QCoro::Task<void> beginClose(bool flush, bool notify, bool stopMicrophone);
    [[nodiscard]] QCoro::Task<void> closeCurrentResources(quint64 closeGeneration, bool flush, bool notify,
                                                          bool stopMicrophone);
    [[nodiscard]] QCoro::Task<bool> stopMicrophoneRecording(bool flush, bool announce);
    [[nodiscard]] QCoro::Task<void> stopDesktopAudioSource(bool flush);
    [[nodiscard]] QCoro::Task<void> retireDesktopAudioSource(bool flush);
    [[nodiscard]] QCoro::Task<void> runDesktopRetirement(std::shared_ptr<InterviewAudioSource> desktop, bool flush,
                                                         Completer<bool> ended);

    InterviewSessionRepository& m_repository;
    AppAnalyticsService& m_analytics;
    InterviewSessionAudioSources m_sources;
    InterviewSessionCallbacks m_callbacks;
    Clock& m_clock;
    OwnedCleanups m_cleanups;

    InterviewSessionLifecycleState m_lifecycleState = InterviewSessionLifecycleState::idle;
    quint64 m_operationGeneration = 0;
    quint64 m_serverGeneration = 0;
    quint64 m_pcRelayGeneration = 0;
    bool m_disposed = false;

    Transport m_transport;
    Relay m_relay;
    std::optional<PendingRelay> m_pendingRelay;
    std::optional<PendingStart> m_pendingStart;
    std::optional<CloseInProgress> m_closeInProgress;

    StreamSubscription m_serverEvents;
    StreamSubscription m_relayPackets;
    StreamSubscription m_microphonePackets;
    StreamSubscription m_desktopPackets;
    StreamSubscription m_desktopNotices;
    StreamSubscription m_microphoneHealth;
    std::unique_ptr<TimerHandle> m_diagnosticsTimer;

    bool m_desktopAudioActive = false;
    std::optional<Completer<bool>> m_desktopRetirement;
    bool m_microphoneRecovering = false;
    std::optional<MobileMicrophoneCaptureHealthEvent> m_lastMicrophoneHealthEvent;

    std::optional<QString> m_clientSessionId;
    qint64 m_wsSendCount = 0;
    qint64 m_wsSendBytesTotal = 0;
    std::optional<QDateTime> m_lastWsSendAt;
    quint32 m_frameSequence = 0;
};

} // namespace vantoro
