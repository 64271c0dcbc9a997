#pragma once

#include "application/interview/interview_session_coordinator.h"
#include "data/repositories/interview/interview_repository.h"
#include "data/services/api/interview_api_service.h"
#include "data/services/api/socket_client_fixture.h"
#include "gated_interview_repository.h"
#include "platform/audio/mobile_microphone_audio_source.h"
#include "platform/channels/local_messenger_pair.h"
#include "support/pending.h"
#include "support/recording_analytics.h"
#include "support/scripted_audio_recorder.h"
#include "support/scripted_audio_source.h"
#include "support/scripted_capture_host.h"
#include "support/scripted_relay_client.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace vantoro::test {

using SessionRequest = std::shared_ptr<const InterviewSessionStartRequest>;
using StartResult = InterviewSessionStartOperationResult;

struct RequestOptions {
    InterviewCopilotSessionMode mode = InterviewCopilotSessionMode::doubleStream;
    bool withModelTier = true;
    bool useDesktopAudio = true;
    bool startMicrophoneCapture = false;
    std::optional<QString> answerInstruction{};
    // The desktop relay on this machine, pinned to the test certificate.
    std::optional<int> relayPort{};
    // A desktop relay as its pairing address describes it; wins over `relayPort`.
    std::optional<PcRelayPairingInfo> relay{};
};

[[nodiscard]] SessionRequest sessionRequest(const RequestOptions& options = {});
// "<outcome> ok" or "<outcome> <failure>".
[[nodiscard]] QString outcomeText(const StartResult& result);

// A coordinator wired to real loopback sockets (the session server, a desktop relay), a
// scripted microphone, a desktop source that is scripted or sits on a scripted capture host,
// and callbacks that write down what they were told.
class SessionRig {
public:
    enum class Desktop { none, scripted, host };
    // Relay clients that stand in for the phone's, or the phone's own.
    enum class Relays { scripted, real };

    explicit SessionRig(Desktop desktop = Desktop::scripted, Relays relayClients = Relays::scripted);
    // Disposes the coordinator and lets every release step finish, so nothing outlives the test.
    ~SessionRig();
    SessionRig(const SessionRig&) = delete;
    SessionRig& operator=(const SessionRig&) = delete;

    // Waits on the event loop (the sockets are real) for the outcome; the clock stands still.
    [[nodiscard]] StartResult start(const SessionRequest& request);
    [[nodiscard]] Pending<StartResult> begin(const SessionRequest& request);
    // Closes and lets time pass until the close is over.
    void close(bool flush);
    // Moves the clock in steps, letting the event loop run between them, until `done`.
    bool advanceUntil(const std::function<bool()>& done, std::chrono::milliseconds step,
                      std::chrono::milliseconds limit);
    [[nodiscard]] static bool waitFor(const std::function<bool()>& condition);

    [[nodiscard]] VirtualClock& clock() { return net.api.clock; }
    [[nodiscard]] FakeSocketServer& server() { return net.sockets; }
    // The settings messages the server received, as "model_tier=…", "knowledge_base=…" or
    // "answer_instruction=…".
    [[nodiscard]] QStringList settingsReceived() const;
    [[nodiscard]] int diagnosticsReceived() const;
    // Log entries that start with `prefix`.
    [[nodiscard]] QStringList logged(const QString& prefix) const;

    SocketClientFixture net;
    FakeSocketServer relayServer{QWebSocketServer::SecureMode};
    InterviewApiImpl api{net.client};
    InterviewRepositoryImpl real{api, net.api.clock};
    GatedInterviewRepository repository{real};
    RecordingAnalytics analytics;
    ScriptedAudioRecorders recorders;
    LocalMessengerPair pair;
    ScriptedCaptureHost host{pair.hostSide()};
    ScriptedRelayClients relays;
    std::shared_ptr<MobileMicrophoneAudioSource> microphone;
    std::shared_ptr<ScriptedAudioSource> scriptedDesktop;

    // "recording:true", "started", "closing", "message:<id>", "error:<text>", "state",
    // "notice:<text>".
    QStringList log;
    QList<InterviewSessionDiagnosticsSnapshot> snapshots;
    std::unique_ptr<InterviewSessionCoordinator> coordinator;
};

} // namespace vantoro::test
