// The live interview's audio path on the sound server that scripts/bench starts, with noise
// playing into both of its outputs: the host's capture of the two streams, the channel, the
// app's capture client and the session coordinator, to a session socket on loopback. Beside it,
// in the same run, the floor: the same two streams captured with libpulse, each fragment sent
// to a loopback socket as it comes. Each fragment's arrival is taken where libpulse hands it
// over (pa_stream_peek, wrapped below), for both.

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
#include "support/audio_path_receiver.h"
#include "support/fragment_log.h"
#include "support/percentile.h"
#include "support/pulse_floor_capture.h"
#include "support/sound_players.h"
#include "utils/clock.h"
#include "utils/run_tracked.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <ctime>

namespace vantoro::bench {
namespace {

using namespace std::chrono_literals;

// Long enough for a p99 of some thousands of frames.
constexpr auto kMeasured = 8s;
constexpr auto kSettle = 1s;

double cpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void runFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

void runEventsUntil(const std::function<bool()>& done)
{
    const auto giveUp = Steady::now() + 30s;
    while (!done() && Steady::now() < giveUp)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

// What one path did while measured.
struct PathFigures {
    double cpuMsPerAudioS = 0;
    double mainThreadCpuMsPerAudioS = 0;
    double p50Us = 0;
    double p99Us = 0;
    double framesPerS = 0;
    double fragmentsPerS = 0;
    double shareUnder32Samples = 0;
    // Frames under 20 ms: what a stall or the lateness bound sent short.
    double shortFramesPerS = 0;
};

// Frames read in [from, to] that hold less than 20 ms of 16 kHz 16-bit samples.
qint64 shortFrames(const ReceivedAudio& received, Steady::time_point from, Steady::time_point to)
{
    std::array<qint64, 2> ends{};
    qint64 count = 0;
    for (const ReceivedFrame& frame : received.frames) {
        qint64& end = ends.at(static_cast<std::size_t>(frame.source));
        if (frame.at >= from && frame.at <= to && frame.endByte - end < 640)
            ++count;
        end = frame.endByte;
    }
    return count;
}

// Measures `kMeasured` of a running path: its CPU (all but the receiving thread's), and the
// latency of every frame the receiver read, from the arrival of the frame's last fragment.
PathFigures measure(AudioPathReceiver& receiver)
{
    runFor(kSettle);
    const auto from = Steady::now();
    const double processBefore = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const double mainBefore = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    const double receiverBefore = receiver.cpuMs();
    const FragmentLog::Counts fragmentsBefore = FragmentLog::instance().counts();
    runFor(kMeasured);
    const double receiverCpu = receiver.cpuMs() - receiverBefore;
    const double mainCpu = cpuMs(CLOCK_THREAD_CPUTIME_ID) - mainBefore;
    const double processCpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
    const auto to = Steady::now();
    const FragmentLog::Counts fragmentsAfter = FragmentLog::instance().counts();
    const double seconds = std::chrono::duration<double>(to - from).count();

    const ReceivedAudio received = receiver.frames();
    const std::vector<double> latencies = FragmentLog::instance().latenciesUs(received, from, to);
    if (qEnvironmentVariableIsSet("VANTORO_BENCH_VERBOSE"))
        qInfo("received %zu frames (%lld + %lld bytes), %zu matched; %lld fragments", received.frames.size(),
              static_cast<long long>(received.bytes[0].size()), static_cast<long long>(received.bytes[1].size()),
              latencies.size(), static_cast<long long>(fragmentsAfter.fragments));
    const auto fragments = static_cast<double>(fragmentsAfter.fragments - fragmentsBefore.fragments);
    const auto small = static_cast<double>(fragmentsAfter.under32Samples - fragmentsBefore.under32Samples);
    return {
        .cpuMsPerAudioS = (processCpu - receiverCpu) / seconds,
        .mainThreadCpuMsPerAudioS = mainCpu / seconds,
        .p50Us = percentile(latencies, 0.50),
        .p99Us = percentile(latencies, 0.99),
        .framesPerS = static_cast<double>(latencies.size()) / seconds,
        .fragmentsPerS = fragments / seconds,
        .shareUnder32Samples = fragments > 0 ? small / fragments : 0,
        .shortFramesPerS = static_cast<double>(shortFrames(received, from, to)) / seconds,
    };
}

PathFigures floorPath()
{
    FragmentLog::instance().reset();
    AudioPathReceiver receiver(AudioPathReceiver::Kind::plainFrames);
    PulseFloorCapture floor(receiver.port());
    if (!floor.start())
        return {};
    return measure(receiver);
}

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

void report(benchmark::State& state, const std::string& prefix, const PathFigures& figures)
{
    state.counters[prefix + "cpu_ms_per_s"] = figures.cpuMsPerAudioS;
    state.counters[prefix + "main_thread_cpu_ms_per_s"] = figures.mainThreadCpuMsPerAudioS;
    state.counters[prefix + "p50_us"] = figures.p50Us;
    state.counters[prefix + "p99_us"] = figures.p99Us;
    state.counters[prefix + "frames_per_s"] = figures.framesPerS;
    state.counters[prefix + "short_frames_per_s"] = figures.shortFramesPerS;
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
