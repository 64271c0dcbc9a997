#pragma once

#include "platform/audio/interview_audio_source.h"
#include "platform/audio/microphone_audio_recorder.h"
#include "platform/audio/mobile_microphone_capture_environment_state.h"
#include "platform/audio/mobile_microphone_capture_health_event.h"
#include "utils/completer.h"
#include "utils/generation.h"
#include "utils/stream_broadcast.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

class Clock;
class TimerHandle;

// The phone's microphone as a capture source. Chunks from the recorder leave every 200 ms as
// one WAV packet. A watchdog notices a recorder that never delivers or stops delivering; the
// source then rebuilds the recorder within a bounded budget of time and attempts, suspends
// while the app is in the background, and publishes every change of its health. It never
// asks for the microphone permission.
class MobileMicrophoneAudioSource final : public QObject, public InterviewAudioSource {
public:
    using RecorderFactory = std::function<std::unique_ptr<MicrophoneAudioRecorder>()>;
    using Phase = MobileMicrophoneCaptureHealthPhase;
    using Reason = MobileMicrophoneCaptureHealthReason;

    [[nodiscard]] static std::unique_ptr<MicrophoneAudioRecorder> platformRecorder();

    // `clock` times every deadline and must outlive the source.
    explicit MobileMicrophoneAudioSource(Clock& clock, RecorderFactory makeRecorder = platformRecorder,
                                         QObject* parent = nullptr);
    ~MobileMicrophoneAudioSource() override;

    // Microphone packets in WAV; closed by dispose.
    [[nodiscard]] Stream<InterviewAudioPacket> packets() override;
    [[nodiscard]] InterviewAudioSourceStatus status() const override;
    // Returns once the recorder records; the watchdog then waits for the first chunk. Fails
    // when the recorder cannot open or start. Does nothing while capture is already wanted.
    [[nodiscard]] QCoro::Task<Result<void>> start() override;
    // Keeps the recorder open for a later start.
    [[nodiscard]] QCoro::Task<Result<void>> stop(bool flush = true) override;
    // Opens a recorder unless one is open; overlapping calls share one attempt.
    [[nodiscard]] QCoro::Task<Result<void>> open();
    // Stops with flush, then closes the recorder.
    [[nodiscard]] QCoro::Task<Result<void>> close();
    // Final: the source cannot start again, and both of its streams end.
    [[nodiscard]] QCoro::Task<void> dispose();
    void updateEnvironment(MobileMicrophoneCaptureEnvironmentState state);
    void resetDiagnostics();
    // Closed by dispose.
    [[nodiscard]] Stream<MobileMicrophoneCaptureHealthEvent> healthEvents();

    [[nodiscard]] Phase healthPhase() const { return m_healthPhase; }
    [[nodiscard]] bool isCapturing() const { return m_capturing; }
    [[nodiscard]] bool hasRecorder() const { return m_recorder != nullptr; }
    [[nodiscard]] bool hasChunkSubscription() const { return m_chunkSubscription.active(); }
    // The send timer runs.
    [[nodiscard]] bool timerActive() const { return m_sendTimer != nullptr; }
    [[nodiscard]] int rebuildAttemptCount() const { return m_rebuildAttempts; }
    [[nodiscard]] qint64 audioChunkCount() const { return m_audioChunkCount; }
    [[nodiscard]] qint64 audioChunkBytesTotal() const { return m_audioChunkBytesTotal; }
    [[nodiscard]] std::optional<QDateTime> lastAudioChunkAt() const { return m_lastAudioChunkAt; }
    [[nodiscard]] std::optional<QDateTime> lastPacketSentAt() const { return m_lastPacketSentAt; }
    [[nodiscard]] qint64 droppedAudioBytesTotal() const { return m_droppedAudioBytesTotal; }

private:
    struct FirstFrameOutcome {
        bool received = false;
        std::optional<Reason> reason{};
        Failure error{};
    };
    using FirstFrame = Completer<Result<FirstFrameOutcome>>;
    struct PendingStreamFailure {
        quint64 captureGeneration = 0;
        Reason reason = Reason::streamError;
        Failure error{};
    };
    template<typename T>
    struct Flight {
        quint64 id = 0;
        Completer<T> outcome{};
    };

    // The source is still there, and so is its clock: the app may go while a recorder's
    // answer is awaited.
    struct Alive {
        QPointer<MobileMicrophoneAudioSource> source;
        std::weak_ptr<const void> clock;
        explicit operator bool() const { return source && !clock.expired(); }
    };

    [[nodiscard]] Alive alive();
    [[nodiscard]] std::shared_ptr<MicrophoneAudioRecorder> makeRecorder() const;
    [[nodiscard]] bool wantsCapture(quint64 startGeneration) const;
    [[nodiscard]] qint64 nowMs() const;
    void transition(Phase phase, Reason reason, Failure error = {});

    [[nodiscard]] QCoro::Task<Result<void>> openRecorder();
    [[nodiscard]] QCoro::Task<Result<FirstFrame>> attachCapture(quint64 startGeneration,
                                                                std::shared_ptr<MicrophoneAudioRecorder> recorder,
                                                                bool rebuild, std::optional<qint64> deadlineMs);
    [[nodiscard]] FirstFrame listenToChunks(quint64 captureGeneration, bool rebuild);
    [[nodiscard]] static FirstFrame settledFirstFrame(bool received);
    void detachCapture(bool incrementGeneration);
    void acceptChunk(const QByteArray& chunk, FirstFrame firstFrame, quint64 captureGeneration, bool rebuild);
    void handleStreamFailure(FirstFrame firstFrame, quint64 captureGeneration, Reason reason, Failure error);
    void flushPendingChunks();
    void dropPendingChunks();
    void startSendTimer();
    void startWatchdog();
    void watchdogTick();

    void requestRecovery(Reason reason, Failure error);
    [[nodiscard]] QCoro::Task<void> runRecovery(quint64 startGeneration, Reason reason, Failure error, quint64 id,
                                                Completer<bool> done);
    [[nodiscard]] QCoro::Task<void> recover(quint64 startGeneration, Reason reason, Failure error);
    [[nodiscard]] QCoro::Task<void> retireActiveRecorder(std::optional<qint64> deadlineMs);
    [[nodiscard]] QCoro::Task<void> closeBestEffort(std::shared_ptr<MicrophoneAudioRecorder> recorder,
                                                    std::optional<qint64> deadlineMs);
    void giveBackRebuild();

    Clock& m_clock;
    RecorderFactory m_makeRecorder;
    StreamBroadcast<InterviewAudioPacket> m_packets;
    StreamBroadcast<MobileMicrophoneCaptureHealthEvent> m_healthEvents;

    bool m_startRequested = false;
    bool m_capturing = false;
    bool m_recorderRecording = false;
    bool m_foreground = true;
    bool m_disposed = false;
    bool m_startCallInFlight = false;
    Generation m_captureGeneration;
    Generation m_startGeneration;
    int m_rebuildAttempts = 0;
    int m_consecutiveRebuilds = 0;
    // Monotonic milliseconds on the clock.
    std::optional<qint64> m_lastFrameAt;
    std::optional<qint64> m_watchdogDeadline;
    std::optional<qint64> m_lastRebuildSuccessAt;
    std::optional<PendingStreamFailure> m_pendingStreamFailure;
    Phase m_healthPhase = Phase::idle;
    Failure m_lastError;
    QList<QByteArray> m_pendingChunks;

    std::shared_ptr<MicrophoneAudioRecorder> m_recorder;
    std::optional<StreamController<QByteArray>> m_chunkStream;
    StreamSubscription m_chunkSubscription;
    std::optional<FirstFrame> m_firstFrame;
    std::unique_ptr<TimerHandle> m_sendTimer;
    std::unique_ptr<TimerHandle> m_watchdog;
    quint64 m_flightIds = 0;
    std::optional<Flight<bool>> m_recovery;
    std::optional<Flight<Result<void>>> m_openInFlight;

    qint64 m_audioChunkCount = 0;
    qint64 m_audioChunkBytesTotal = 0;
    std::optional<QDateTime> m_lastAudioChunkAt;
    std::optional<QDateTime> m_lastPacketSentAt;
    qint64 m_droppedAudioBytesTotal = 0;
};

} // namespace vantoro
