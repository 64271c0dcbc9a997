/*
 * Runs an interview session end to end: sound played on a test sound server is captured by the
 * host, crosses the in-process channel to the app's client, and is sent by the session coordinator
 * to the sandbox's interview socket. The fixture decodes what the socket receives into frames and
 * gathers the coordinator's messages, errors and notices in lists. The test then compares the
 * received audio with the tones it played and checks the frame numbering. The sound server must be
 * available and its device layout restored before a session starts.
 */
#include "application/interview/interview_session_coordinator.h"
#include "audio/desktop_audio_capture.h"
#include "audio/desktop_audio_channel.h"
#include "data/repositories/interview/interview_repository.h"
#include "data/services/analytics/default_app_device_info_provider.h"
#include "data/services/api/api_client_impl.h"
#include "data/services/api/api_test_fixture.h"
#include "data/services/api/interview_api_service.h"
#include "os/pulse_sound_server.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/audio/macos_desktop_audio_source.h"
#include "platform/audio/mobile_microphone_audio_source.h"
#include "platform/channels/local_messenger_pair.h"
#include "sandbox_service.h"
#include "support/eventually.h"
#include "support/recording_analytics.h"
#include "support/run_task.h"
#include "support/scripted_audio_recorder.h"
#include "support/sound_desk.h"
#include "support/tone.h"
#include "utils/clock.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <set>

namespace vantoro::host {
namespace {

using namespace std::chrono_literals;
using test::runTask;
using test::SoundDesk;

// One framed audio message as the interview server reads it.
struct ServerFrame {
    int source; // 1 system, 2 microphone
    quint32 sequence;
    QByteArray pcm;
};

// Returns nothing for a message that is too short, lacks the IAF1 mark or is not raw PCM. Byte 6
// holds the source, byte 7 the payload kind, bytes 8 to 11 the big-endian sequence, and the
// samples start at byte 16. A 656-byte message therefore carries 640 bytes of samples.
std::optional<ServerFrame> readFrame(const QByteArray& message)
{
    constexpr qsizetype kHeader = 16;
    constexpr char kRawPcm = 2;
    // The size test must come first, because the reads at fixed offsets rely on a full header.
    if (message.size() < kHeader || !message.startsWith("IAF1") || message.at(7) != kRawPcm)
        return std::nullopt;
    return ServerFrame{.source = message.at(6),
                       .sequence = qFromBigEndian<quint32>(message.constData() + 8),
                       .pcm = message.mid(kHeader)};
}

// The whole road on one machine: the host's capture on the private sound server, its channel,
// the app's capture client, the desktop source and the session coordinator, talking to the
// sandbox's interview socket over loopback.
class DesktopAudioSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VANTORO_REQUIRE_SOUND_SERVER();
        desk.restoreLayout();
        // The token is captured by value, but a coroutine lambda reads its captures from the
        // closure object, so that object has to stay alive while the task runs.
        client.setAuthHeaderProvider([token = sandbox.account().token]() -> QCoro::Task<std::optional<QString>> {
            co_return u"Bearer "_qs + token;
        });
        QObject::connect(&sandbox.sessions(), &sandbox::InterviewSessionServer::audioReceived, &sandbox.sessions(),
                         [this](const QByteArray& message) {
                             // Messages that are not raw PCM frames are dropped here, so received
                             // holds decoded frames only, in order of arrival.
                             if (const auto frame = readFrame(message))
                                 received.push_back(*frame);
                         });
        // The desktop source goes through the channel to the real capture, while the mobile
        // microphone source gets scripted recorders. Session errors and audio errors land in the
        // same list, so one emptiness check covers both. Callbacks the test does not look at do
        // nothing.
        coordinator = std::make_unique<InterviewSessionCoordinator>(
            repository, analytics,
            InterviewSessionAudioSources{
                .microphone = std::make_shared<MobileMicrophoneAudioSource>(clock, recorders.factory()),
                .desktop = std::make_shared<MacDesktopAudioSource>(
                    std::make_shared<ChannelDesktopAudioCaptureClient>(channels.appSide(), clock)),
                .relayClients = {}},
            InterviewSessionCallbacks{
                .buildDiagnosticsPayload = [](const InterviewSessionDiagnosticsSnapshot&) { return Json::object(); },
                .onRecordingChanged = [](bool) {},
                .onSessionStarted = [](const QDateTime&) {},
                .onSessionClosing = [] {},
                .onMessage = [this](const InterviewCopilotMessage& message) { messages << message.id; },
                .onError = [this](const QString& error) { errors << error; },
                .onAudioError = [this](const QString& error) { errors << error; },
                .onStateChanged = [] {},
                .onNotice = [this](const QString& notice) { notices << notice; },
            },
            clock);
    }

    void TearDown() override
    {
        // TearDown also runs when SetUp ended early, so the coordinator may be null. Disposal is
        // awaited here because the lists its callbacks write to are declared after it and would be
        // destroyed before it.
        if (coordinator)
            runTask(coordinator->dispose());
    }

    // Joins the samples of one source in arrival order and passes over the other. With frames from
    // sources 2, 1, 2, asking for 2 joins the first and third.
    std::vector<double> audioOf(int source) const
    {
        std::vector<double> samples;
        for (const ServerFrame& frame : received) {
            if (frame.source == source) {
                const std::vector<double> more = test::pcm16Samples(frame.pcm);
                samples.insert(samples.end(), more.begin(), more.end());
            }
        }
        return samples;
    }

    // Order matters: the client reads the sandbox's base URL while it is being built, and the API,
    // repository, capture and channel each take members declared above them.
    SoundDesk desk;
    SystemClock clock;
    sandbox::SandboxService sandbox;
    DefaultAppDeviceInfoProvider deviceInfo;
    test::ScriptedAppInfo appInfo;
    ApiClientImpl client{ApiClientConfig::fromBaseUrl(sandbox.baseUrl()),
                         HttpClientFactory(),
                         deviceInfo,
                         appInfo,
                         clock,
                         []() -> QCoro::Task<HttpHeaders> { co_return HttpHeaders{}; }};
    InterviewApiImpl api{client};
    InterviewRepositoryImpl repository{api, clock};
    test::RecordingAnalytics analytics;
    test::ScriptedAudioRecorders recorders;

    PulseSoundServer soundServer;
    DesktopAudioCapture capture{soundServer, clock};
    LocalMessengerPair channels;
    DesktopAudioChannel channel{channels.hostSide(), capture};

    std::unique_ptr<InterviewSessionCoordinator> coordinator;
    std::vector<ServerFrame> received;
    QStringList messages;
    QStringList errors;
    QStringList notices;
};

TEST_F(DesktopAudioSessionTest, ADoubleStreamSessionSendsBothTonesAndHearsTheScriptedInterview)
{
    auto request = std::make_shared<InterviewSessionStartRequest>();
    // Double stream together with desktop audio makes the session record both the system sound and
    // the microphone, hence the two record streams expected below.
    request->settings.mode = InterviewCopilotSessionMode::doubleStream;
    request->settings.modelTier = std::make_shared<const InterviewModelTier>(InterviewModelTier{.id = u"speed"_qs});
    request->useDesktopAudio = true;
    const InterviewSessionStartOperationResult started = runTask(coordinator->startSessionOperation(request));
    ASSERT_TRUE(started.result.ok()) << started.result.failure()->toString().toStdString();
    ASSERT_EQ(desk.recordStreamCount(), 2);

    // The 440 Hz tone goes to the speakers and the 1000 Hz tone to the microphone feed, so each
    // source can be recognised by its pitch. The speech plays into the same feed as the 1000 Hz
    // tone, so the user's audio is a mix of the two.
    const auto speakers = desk.play(desk.tone(440, 2.0), QString::fromUtf16(SoundDesk::kSpeakers));
    const auto voice = desk.play(desk.speech(u"I have four years of backend experience"_qs),
                                 QString::fromUtf16(SoundDesk::kMicrophoneFeed));
    const auto microphone = desk.play(desk.tone(1000, 2.0), QString::fromUtf16(SoundDesk::kMicrophoneFeed));
    // The process handles stay in scope until all three players have exited, so the tones and the
    // speech have been played out before the audio is judged.
    ASSERT_TRUE(test::eventually([&] {
        return speakers->state() == QProcess::NotRunning && microphone->state() == QProcess::NotRunning
            && voice->state() == QProcess::NotRunning;
    }));
    // About 1.5 s of one source is a step of the interview.
    ASSERT_TRUE(test::eventually([&] { return !messages.isEmpty(); }, 10s)) << errors.join(u"; "_qs).toStdString();

    const std::vector<double> system = audioOf(1);
    const std::vector<double> user = audioOf(2);
    // A ratio makes the check independent of loudness: a strength of 0.5 at 440 Hz allows less
    // than 0.025 at 1000 Hz. Swapped or mixed sources would fail it.
    EXPECT_GT(test::toneStrength(system, 440), 20 * test::toneStrength(system, 1000));
    EXPECT_GT(test::toneStrength(user, 1000), 20 * test::toneStrength(user, 440));
    // The session numbers its frames across both sources, with no gap: nothing was lost on the way.
    std::set<int> sources;
    // Compares neighbours in arrival order whatever their source: 7, 8, 9 passes and 7, 9 fails.
    // The first number is not pinned. With no frames the loop checks nothing, but the set of
    // sources below would then be empty and fail.
    for (std::size_t i = 0; i < received.size(); ++i) {
        sources.insert(received[i].source);
        if (i > 0) {
            EXPECT_EQ(received[i].sequence, received[i - 1].sequence + 1) << i;
        }
    }
    EXPECT_EQ(sources, (std::set<int>{1, 2}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u"; "_qs).toStdString();
    EXPECT_TRUE(notices.isEmpty()) << notices.join(u"; "_qs).toStdString();

    runTask(coordinator->close(false));
    // Polled for up to 5 s, so a stream count that lags behind the close still passes.
    EXPECT_TRUE(test::eventually([&] { return desk.recordStreamCount() == 0; }, 5s));
}

} // namespace
} // namespace vantoro::host
