// The live double-stream interview in the real app with its session screen shown in a window,
// on the sound server that scripts/bench starts with noise playing into both of its outputs:
// the desktop host's services on the app's channels, as the desktop program runs them, and the
// sandbox answering the session with a scripted step per 1.5 s of audio, so the screen takes a
// transcript line, a question and the pieces of an answer every few seconds. Beside it, in the
// same run, the floor of the audio path: the same two streams captured with libpulse alone.
// The scene graph's backend is fixed for a process: scripts/bench runs this program once with
// the app's own choice and once with QSG_RHI_BACKEND=opengl.

#include "app_sign_in.h"
#include "config/build_info.h"
#include "host_services.h"
#include "linux_host_facilities.h"
#include "main/app_environment.h"
#include "platform/rendering/scene_graph_backend.h"
#include "routing/route_page.h"
#include "routing/router.h"
#include "sandbox_service.h"
#include "support/audio_path_measure.h"
#include "support/memory_preference_store.h"
#include "support/running_app.h"
#include "support/sandbox_thread.h"
#include "support/sound_players.h"
#include "support/test_app_environment.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/interview_message_list_model.h"
#include "ui/interview/interview_screen_model.h"
#include "ui/interview/interview_settings_route_host.h"
#include "ui/math/math_service.h"
#include "utils/clock.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace vantoro::bench {
namespace {

// What the app did while measured, per second.
struct ScreenFigures {
    double cpuMsPerS = 0;
    // Messages that arrived or grew (an answer comes in pieces).
    double messageUpdatesPerS = 0;
    double transcriptRowsPerS = 0;
    double framesPerS = 0;
    bool softwareBackend = false;
};

// The signed-in app in its window on the sandbox, in real time, with the desktop host's
// services on its channels.
class ShownApp {
public:
    explicit ShownApp(const sandbox::SandboxService& sandbox)
    {
        test::TestAppEnvironment environment(sandbox.baseUrl());
        sandbox.applyTo(environment.environment.settings);
        // The sandbox's interview and the sound server keep real time.
        environment.environment.clock = std::make_unique<SystemClock>();
        environment.clock = nullptr;
        m_app.start(std::move(environment.environment));
        m_signInFailure = sandbox::signInApp(m_app.app().scope(), sandbox);
    }

    ShownApp(const ShownApp&) = delete;
    ShownApp& operator=(const ShownApp&) = delete;

    ~ShownApp()
    {
        // The pages' tasks go while their router is there; then, as the desktop program ends,
        // capture first and the app after it.
        m_sessionPage.reset();
        m_settingsPage.reset();
        m_host.reset();
        m_app.quit();
    }

    [[nodiscard]] const std::optional<QString>& signInFailure() const { return m_signInFailure; }
    [[nodiscard]] QQuickWindow& window() { return m_app.view(); }

    // The double-stream settings, then the session screen over them, as 开始面试 opens it, and
    // the session started; nothing once a step failed.
    [[nodiscard]] InterviewScreenModel* startSession()
    {
        if (!m_app.show())
            return nullptr;
        Router& router = m_app.router();
        InterviewSettingsRouteExtra doubleStream;
        doubleStream.interviewMode = InterviewCopilotSessionMode::doubleStream;
        m_settingsPage.emplace(router.pushLocation(u"/copilot/interview/settings"_qs, QVariant::fromValue(doubleStream)));
        auto* settings = m_app.waitForPath(u"/copilot/interview/settings"_qs)
            ? qobject_cast<InterviewSettingsRouteHost*>(router.currentPage()->viewModel())
            : nullptr;
        if (!settings)
            return nullptr;
        runEventsUntil([&] { return !settings->viewModel()->load()->running(); });
        m_sessionPage.emplace(
            router.pushLocation(u"/copilot/interview/session"_qs, QVariant::fromValue(settings->viewModel())));
        auto* screen = m_app.waitForPath(u"/copilot/interview/session"_qs)
            ? qobject_cast<InterviewScreenModel*>(router.currentPage()->viewModel())
            : nullptr;
        if (!screen)
            return nullptr;
        screen->startInterview();
        runEventsUntil([&] { return screen->isConnected(); });
        return screen->isConnected() ? screen : nullptr;
    }

private:
    test::RunningApp m_app;
    SystemClock m_hostClock;
    test::MemoryPreferenceStore m_hostPreferences;
    std::unique_ptr<host::HostServices> m_host = std::make_unique<host::HostServices>(
        m_app.hostSide(), m_hostClock,
        host::SelfUpdateService::Config{
            .feedUrl = std::nullopt, .currentVersion = QString::fromLatin1(build_info::kVersion), .httpClients = {}},
        [](const QUrl&) { return false; },
        host::linuxHostFacilities([this]() -> MathService* { return &m_app.app().scope().get<MathService>(); }),
        host::HostShell{.mainWindow = m_app.view(), .hostPreferences = m_hostPreferences});
    std::optional<QString> m_signInFailure;
    std::optional<QCoro::Task<QVariant>> m_settingsPage;
    std::optional<QCoro::Task<QVariant>> m_sessionPage;
};

// Measures `kMeasured` of the running session, after `kSettle`: the CPU of the whole process
// but the sandbox's threads, and what the screen took in meanwhile.
ScreenFigures measureScreen(InterviewScreenModel& screen, QQuickWindow& window, const SandboxThread& sandbox)
{
    const CopilotSessionState& session = *screen.session();
    int messages = 0;
    const QMetaObject::Connection counting
        = QObject::connect(&session, &CopilotSessionState::messageRevisionChanged, [&messages] { ++messages; });
    // Counted where the frame is swapped, on the render thread where there is one.
    std::atomic<int> frames = 0;
    const QMetaObject::Connection framing = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; }, Qt::DirectConnection);
    runFor(kSettle);
    const auto from = std::chrono::steady_clock::now();
    const int messagesBefore = messages;
    const int framesBefore = frames;
    const int rowsBefore = session.speechToTextMessages()->rowCount();
    const qint64 audioBefore = sandbox.audioBytes();
    const double sandboxBefore = sandbox.cpuMs();
    const double processBefore = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    runFor(kMeasured);
    const double processCpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
    const double sandboxCpu = sandbox.cpuMs() - sandboxBefore;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    const int framesDrawn = frames - framesBefore;
    QObject::disconnect(counting);
    QObject::disconnect(framing);

    const int rows = session.speechToTextMessages()->rowCount() - rowsBefore;
    if (qEnvironmentVariableIsSet("VANTORO_BENCH_VERBOSE"))
        qInfo("the sandbox received %lld bytes of audio and its %zu threads took %.0f ms; the screen took %d message "
              "updates, %d transcript rows, and %d questions in all",
              static_cast<long long>(sandbox.audioBytes() - audioBefore), sandbox.threadCount(), sandboxCpu,
              messages - messagesBefore, rows, session.questionAnswerPairs()->rowCount());
    return {
        .cpuMsPerS = (processCpu - sandboxCpu) / seconds,
        .messageUpdatesPerS = (messages - messagesBefore) / seconds,
        .transcriptRowsPerS = rows / seconds,
        .framesPerS = framesDrawn / seconds,
        .softwareBackend = window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software,
    };
}

// Per second of a live double-stream interview with its screen shown: the CPU of the app and
// the host beside the audio path's floor, with the ratio the goal is about (at most 4x under
// llvmpipe), and which backend drew.
void BM_InterviewScreen(benchmark::State& state)
{
    SoundPlayers noise;
    if (!noise.start()) {
        state.SkipWithError("No sound server or player; scripts/bench starts the server");
        return;
    }
    PathFigures floor;
    std::optional<ScreenFigures> screen;
    for ([[maybe_unused]] auto _ : state) {
        floor = floorPath();
        const SandboxThread sandbox;
        ShownApp app(sandbox.service());
        if (const std::optional<QString>& failed = app.signInFailure()) {
            const std::string message = failed->toStdString();
            state.SkipWithError(message.c_str());
            return;
        }
        if (InterviewScreenModel* session = app.startSession())
            screen = measureScreen(*session, app.window(), sandbox);
    }
    if (floor.framesPerS == 0 || !screen) {
        state.SkipWithError(floor.framesPerS == 0 ? "The floor sent nothing" : "The session did not start");
        return;
    }
    state.counters["floor_cpu_ms_per_s"] = floor.cpuMsPerAudioS;
    state.counters["cpu_ms_per_s"] = screen->cpuMsPerS;
    state.counters["cpu_x_floor"] = screen->cpuMsPerS / floor.cpuMsPerAudioS;
    state.counters["message_updates_per_s"] = screen->messageUpdatesPerS;
    state.counters["transcript_rows_per_s"] = screen->transcriptRowsPerS;
    state.counters["frames_per_s"] = screen->framesPerS;
    state.counters["software_backend"] = screen->softwareBackend ? 1 : 0;
}
BENCHMARK(BM_InterviewScreen)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vantoro::bench

int main(int argc, char** argv)
{
    // The app's files stay away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication application(argc, argv);
    vantoro::preferSoftwareSceneGraphOnEmulatedOpenGl();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
