// The live session's own cost: desktop capture from the scripted host through the coordinator
// into a loopback session socket.

#include "application/interview/interview_session_coordinator.h"
#include "data/repositories/interview/interview_repository.h"
#include "data/services/analytics/app_analytics_service.h"
#include "data/services/analytics/default_app_device_info_provider.h"
#include "data/services/api/api_client_impl.h"
#include "data/services/api/interview_api_service.h"
#include "data/services/app_info/default_app_info_provider.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/audio/macos_desktop_audio_source.h"
#include "platform/audio/mobile_microphone_audio_source.h"
#include "platform/channels/local_messenger_pair.h"
#include "support/percentile.h"
#include "support/scripted_capture_host.h"
#include "utils/clock.h"
#include "utils/run_tracked.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWebSocket>
#include <QWebSocketServer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace vantoro {
namespace {

// 100 ms of 16 kHz mono s16, the host's frame size: one second of a double-stream interview is
// ten frames from each source.
constexpr qsizetype kFrameBytes = 3200;
constexpr int kFramesPerSecondOfAudio = 20;

class SilentAnalytics final : public AppAnalyticsService {
public:
    QCoro::Task<bool> track(QString, AnalyticsProperties) override { co_return true; }
};

// The interview server: accepts the session and counts the audio frames it reads.
class SessionServer {
public:
    SessionServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QWebSocketServer::newConnection, &m_server, [this] {
            QWebSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket, [this] { ++frames; });
        });
    }

    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    qint64 frames = 0;

private:
    QWebSocketServer m_server{u"bench"_qs, QWebSocketServer::NonSecureMode};
};

void runEventsUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

// One running double-stream session on the desktop source.
class DesktopSession {
public:
    DesktopSession()
    {
        client.setAuthHeaderProvider([]() -> QCoro::Task<std::optional<QString>> { co_return u"Bearer bench"_qs; });
    }

    void start()
    {
        auto request = std::make_shared<InterviewSessionStartRequest>();
        request->settings.mode = InterviewCopilotSessionMode::doubleStream;
        request->settings.modelTier = std::make_shared<const InterviewModelTier>(InterviewModelTier{.id = u"speed"_qs});
        request->useDesktopAudio = true;
        auto started = runTracked(coordinator.startSessionOperation(request));
        runEventsUntil([&] { return started.isCompleted(); });
        if (started.future().await_resume().outcome != InterviewSessionStartOutcome::started)
            qFatal("The benchmark session did not start");
    }

    ~DesktopSession()
    {
        auto disposed = runTracked([](InterviewSessionCoordinator* owner) -> QCoro::Task<bool> {
            co_await owner->dispose();
            co_return true;
        }(&coordinator));
        runEventsUntil([&] { return disposed.isCompleted(); });
    }

    SessionServer server;
    SystemClock clock;
    DefaultAppDeviceInfoProvider deviceInfo;
    DefaultAppInfoProvider appInfo;
    ApiClientImpl client{
        ApiClientConfig{
            .host = u"127.0.0.1"_qs, .port = server.port(), .scheme = u"http"_qs, .webSocketScheme = u"ws"_qs},
        {},
        deviceInfo,
        appInfo,
        clock,
        {}};
    InterviewApiImpl api{client};
    InterviewRepositoryImpl repository{api, clock};
    SilentAnalytics analytics;
    LocalMessengerPair pair;
    test::ScriptedCaptureHost host{pair.hostSide()};
    std::shared_ptr<MacDesktopAudioSource> desktop = std::make_shared<MacDesktopAudioSource>(
        std::make_shared<ChannelDesktopAudioCaptureClient>(pair.appSide(), clock));
    InterviewSessionCoordinator coordinator{
        repository,
        analytics,
        {.microphone = std::make_shared<MobileMicrophoneAudioSource>(clock), .desktop = desktop, .relayClients = {}},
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
        clock};
};

// CPU time of one second of double-stream audio, from the host's events to the frames the
// loopback server has read (its reading is included).
void sessionCpuPerSecondOfAudio(benchmark::State& state)
{
    DesktopSession session;
    session.start();
    const QByteArray frame(kFrameBytes, '\x5a');
    qint64 sequence = 0;
    for ([[maybe_unused]] auto _ : state) {
        const qint64 target = session.server.frames + kFramesPerSecondOfAudio;
        for (int i = 0; i < kFramesPerSecondOfAudio / 2; ++i, ++sequence) {
            session.host.sendFrame(u"system"_qs, frame, sequence);
            session.host.sendFrame(u"microphone"_qs, frame, sequence);
        }
        runEventsUntil([&] { return session.server.frames >= target; });
    }
    state.SetLabel("per second of audio");
}
BENCHMARK(sessionCpuPerSecondOfAudio)->Unit(benchmark::kMicrosecond);

// From a packet reaching the coordinator to its frame handed to the socket: one listener of
// the source runs just before the coordinator's, one just after.
void packetToSocketLatency(benchmark::State& state)
{
    using Steady = std::chrono::steady_clock;
    DesktopSession session;
    Steady::time_point entered;
    std::vector<double> microseconds;
    // Listeners hear a packet in the order they came: this one before the coordinator's...
    const StreamSubscription before = session.desktop->packets().listen({
        .onData = [&](const InterviewAudioPacket&) { entered = Steady::now(); },
        .onError = {},
        .onDone = {},
    });
    session.start();
    // ...and this one after it.
    const StreamSubscription after = session.desktop->packets().listen({
        .onData =
            [&](const InterviewAudioPacket&) {
                microseconds.push_back(std::chrono::duration<double, std::micro>(Steady::now() - entered).count());
            },
        .onError = {},
        .onDone = {},
    });
    const QByteArray frame(kFrameBytes, '\x5a');
    qint64 sequence = 0;
    for ([[maybe_unused]] auto _ : state) {
        const qint64 target = session.server.frames + 2;
        session.host.sendFrame(u"system"_qs, frame, sequence);
        session.host.sendFrame(u"microphone"_qs, frame, sequence++);
        runEventsUntil([&] { return session.server.frames >= target; });
    }
    state.counters["p50_us"] = bench::percentile(microseconds, 0.50);
    state.counters["p99_us"] = bench::percentile(microseconds, 0.99);
}
BENCHMARK(packetToSocketLatency)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
