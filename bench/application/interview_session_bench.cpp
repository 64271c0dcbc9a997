// The live interview's audio path on the sound server that scripts/bench starts, with noise
// playing into both of its outputs: the host's capture of the two streams, the channel, the
// app's capture client and the session coordinator, to a session socket on loopback. Beside it,
// in the same run, the floor: the same two streams captured with libpulse, each fragment sent
// to a loopback socket as it comes. Each fragment's arrival is taken where libpulse hands it
// over (pa_stream_peek, wrapped in support/fragment_log.cpp), for both.

#include "application/interview/interview_session_coordinator.h"
#include "audio/audio_conversion.h"
#include "audio/desktop_audio_capture.h"
#include "audio/desktop_audio_channel.h"
#include "data/repositories/interview/interview_repository.h"
#include "data/services/analytics/app_analytics_service.h"
#include "data/services/analytics/default_app_device_info_provider.h"
#include "data/services/api/api_client_impl.h"
#include "data/services/api/interview_api_service.h"
#include "data/services/app_info/default_app_info_provider.h"
#include "os/pulse_sound_server.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/audio/macos_desktop_audio_source.h"
#include "platform/audio/mobile_microphone_audio_source.h"
#include "platform/channels/local_messenger_pair.h"
#include "support/audio_path_measure.h"
#include "support/audio_path_receiver.h"
#include "support/fragment_log.h"
#include "support/sound_players.h"
#include "utils/clock.h"
#include "utils/run_tracked.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace vantoro::bench {
namespace {

class SilentAnalytics final : public AppAnalyticsService {
public:
    QCoro::Task<bool> track(QString, AnalyticsProperties) override { co_return true; }
};

// A double-stream session on the desktop host's real capture, as the desktop edition joins them.
class DesktopSession {
public:
    explicit DesktopSession(quint16 sessionPort)
        : m_client(
            ApiClientConfig{
                .host = u"127.0.0.1"_qs, .port = sessionPort, .scheme = u"http"_qs, .webSocketScheme = u"ws"_qs},
            {}, m_deviceInfo, m_appInfo, m_clock, {})
    {
        m_client.setAuthHeaderProvider([]() -> QCoro::Task<std::optional<QString>> { co_return u"Bearer bench"_qs; });
    }

    ~DesktopSession()
    {
        auto disposed = runTracked([](InterviewSessionCoordinator* owner) -> QCoro::Task<bool> {
            co_await owner->dispose();
            co_return true;
        }(&m_coordinator));
        runEventsUntil([&] { return disposed.isCompleted(); });
    }

    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    [[nodiscard]] bool start()
    {
        auto request = std::make_shared<InterviewSessionStartRequest>();
        request->settings.mode = InterviewCopilotSessionMode::doubleStream;
        request->settings.modelTier = std::make_shared<const InterviewModelTier>(InterviewModelTier{.id = u"speed"_qs});
        request->useDesktopAudio = true;
        auto started = runTracked(m_coordinator.startSessionOperation(request));
        runEventsUntil([&] { return started.isCompleted(); });
        if (!started.isCompleted()) {
            qWarning("The session did not start in time");
            return false;
        }
        const InterviewSessionStartOperationResult outcome = started.future().await_resume();
        if (const Error* failed = outcome.result.error())
            qWarning("The session did not start: %s", qPrintable(failed->error->toString()));
        if (outcome.outcome != InterviewSessionStartOutcome::started)
            qWarning("The session's start ended as %d", static_cast<int>(outcome.outcome));
        return outcome.outcome == InterviewSessionStartOutcome::started;
    }

private:
    SystemClock m_clock;
    DefaultAppDeviceInfoProvider m_deviceInfo;
    DefaultAppInfoProvider m_appInfo;
    ApiClientImpl m_client;
    InterviewApiImpl m_api{m_client};
    InterviewRepositoryImpl m_repository{m_api, m_clock};
    SilentAnalytics m_analytics;
    LocalMessengerPair m_channels;
    host::PulseSoundServer m_soundServer;
    host::DesktopAudioCapture m_capture{m_soundServer, m_clock};
    host::DesktopAudioChannel m_captureChannel{m_channels.hostSide(), m_capture};
    std::shared_ptr<MacDesktopAudioSource> m_desktop = std::make_shared<MacDesktopAudioSource>(
        std::make_shared<ChannelDesktopAudioCaptureClient>(m_channels.appSide(), m_clock));
    InterviewSessionCoordinator m_coordinator{
        m_repository,
        m_analytics,
        {.microphone = std::make_shared<MobileMicrophoneAudioSource>(m_clock),
         .desktop = m_desktop,
         .relayClients = {}},
        {
            .buildDiagnosticsPayload = [](const InterviewSessionDiagnosticsSnapshot&) { return Json::object(); },
            .onRecordingChanged = [](bool) {},
            .onSessionStarted = [](const QDateTime&) {},
            .onSessionClosing = [] {},
            .onMessage = [](const InterviewCopilotMessage&) {},
            .onError = [](const QString& error) { qFatal("Session error: %s", qPrintable(error)); },
            .onStateChanged = [] {},
            .onNotice = [](const QString&) {},
        },
        m_clock};
};

PathFigures sessionPath()
{
    FragmentLog::instance().reset();
    AudioPathReceiver receiver(AudioPathReceiver::Kind::sessionSocket);
    DesktopSession session(receiver.port());
    if (!session.start())
        return {};
    return measure(receiver);
}

// Per second of double-stream audio: CPU, and from a fragment's arrival to its bytes read off
// the session socket (for a frame of several fragments, from the last one's arrival); the
// session path beside the floor, with the ratios the goal is about (at most 2x each).
void BM_InterviewAudioPath(benchmark::State& state)
{
    SoundPlayers noise;
    if (!noise.start()) {
        state.SkipWithError("No sound server or player; scripts/bench starts the server");
        return;
    }
    PathFigures floor;
    PathFigures session;
    for ([[maybe_unused]] auto _ : state) {
        floor = floorPath();
        session = sessionPath();
    }
    if (floor.framesPerS == 0 || session.framesPerS == 0) {
        state.SkipWithError(floor.framesPerS == 0 ? "The floor sent nothing" : "The session sent nothing");
        return;
    }
    report(state, "floor_", floor);
    report(state, "session_", session);
    state.counters["fragments_per_s"] = session.fragmentsPerS;
    state.counters["fragments_under_32_samples"] = session.shareUnder32Samples;
    state.counters["cpu_x_floor"] = session.cpuMsPerAudioS / floor.cpuMsPerAudioS;
    state.counters["p99_x_floor"] = session.p99Us / floor.p99Us;
}
BENCHMARK(BM_InterviewAudioPath)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vantoro::bench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
