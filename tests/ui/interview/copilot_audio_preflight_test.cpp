// The audio check before an interview against the scripted capture host: what a start asks
// for and answers, what the levels and statuses show, and that every way out stops the host.

#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/channels/local_messenger_pair.h"
#include "support/eventually.h"
#include "support/run_task.h"
#include "support/scripted_capture_host.h"
#include "support/virtual_clock.h"
#include "ui/interview/copilot_audio_preflight.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vantoro {
namespace {

using test::ScriptedCaptureHost;

// Method names as the scripted host records them. They serve both to script answers and to compare
// against the list of calls it received.
const QString kStart = u"start"_qs;
const QString kStop = u"stop"_qs;
const QString kCheck = u"checkPermissions"_qs;
const QString kRequest = u"requestPermissions"_qs;

// Turns a result into one comparable string, so a failed expectation prints the failure itself. A
// failure's text carries the prefix "Exception: " in front of its message.
QString outcome(const Result<void>& result)
{
    return result.error() ? result.failure()->toString() : u"ok"_qs;
}

// Holds one client and one fixture host over the same messenger pair, while the preflight can be
// thrown away and rebuilt. Table tests do that for each row and put their own host on the pair.
class CopilotAudioPreflightTest : public ::testing::Test {
protected:
    CopilotAudioPreflight& preflight() { return *m_preflight; }

    // The check with detection and levels as one comparable line.
    QString shown() const
    {
        // A flag that is off still takes up its place as "-", so the line has five fields in every
        // state. System sound alone reads "system 0.14 - 0.00 -".
        const auto flag = [](bool on, const char* name) { return on ? QString::fromLatin1(name) : u"-"_qs; };
        return QStringList{flag(m_preflight->systemAudioDetected(), "system"),
                           QString::number(m_preflight->systemAudioLevel(), 'f', 2),
                           flag(m_preflight->microphoneAudioDetected(), "microphone"),
                           QString::number(m_preflight->microphoneAudioLevel(), 'f', 2),
                           flag(m_preflight->detectionComplete(), "complete")}
            .join(u' ');
    }

    // A started check with the host listening.
    void startRunning()
    {
        // A failing ASSERT in a helper returns only from the helper. The calling test goes on,
        // with the failure already recorded.
        ASSERT_EQ(outcome(test::runTask(m_preflight->start())), u"ok"_qs);
        ASSERT_TRUE(m_preflight->isRunning());
        ASSERT_TRUE(test::eventually([&] { return host.isListening(); }));
    }

    // Waits until every event sent so far has been handled: a reply comes after them.
    void settle() { static_cast<void>(test::runTask(client->checkPermissions())); }

    // The preflight asks for the mode through the lambda below, so a test changes it by assigning
    // here. Advanced stands for system sound and microphone, automatic for the microphone alone.
    InterviewCaptureMode mode = InterviewCaptureMode::advanced;
    test::VirtualClock clock;
    LocalMessengerPair pair;
    // Members are built in this order and destroyed in reverse: the preflight goes before the
    // client it holds, and both go before the host and the pair.
    ScriptedCaptureHost host{pair.hostSide()};
    std::shared_ptr<ChannelDesktopAudioCaptureClient> client
        = std::make_shared<ChannelDesktopAudioCaptureClient>(pair.appSide(), clock);
    // Owned by pointer so that a test can destroy the preflight and build another around the same
    // client.
    std::unique_ptr<CopilotAudioPreflight> m_preflight
        = std::make_unique<CopilotAudioPreflight>(client, [this] { return mode; });
};

// Each row runs one start against a fresh host and compares the answer, the panel's message, the
// sources sent and the state left behind. A missing permission has to end the start before the
// host gets a start call.
TEST_F(CopilotAudioPreflightTest, StartAsksTheHostForTheModesSourcesOnceEverythingIsAllowed)
{
    struct Case {
        const char* name;
        InterviewCaptureMode mode;
        QVariant permissions;
        // Empty leaves the host's own answer in place, with which the start succeeds.
        std::optional<MethodResult> startAnswer;
        QString result;
        QString sentSources; // of the start, or "-" when none went out
        bool running;
    };
    // Going by the rows, the three flags are screen capture, microphone permission and a
    // microphone being present. The row with the last two both false shows the order of the
    // checks: the missing device is reported, not the missing permission.
    const auto map = &ScriptedCaptureHost::permissionMap;
    const Case cases[] = {
        {"both sources",
         InterviewCaptureMode::advanced,
         map(true, true, true),
         {},
         u"ok"_qs,
         u"system microphone"_qs,
         true},
        {"microphone only needs no screen capture",
         InterviewCaptureMode::automatic,
         map(false, true, true),
         {},
         u"ok"_qs,
         u"microphone"_qs,
         true},
        {"no screen capture",
         InterviewCaptureMode::advanced,
         map(false, true, true),
         {},
         u"Exception: 请在系统设置里允许屏幕与系统音频权限，重启 App 后再检测。"_qs,
         u"-"_qs,
         false},
        {"microphone not allowed",
         InterviewCaptureMode::automatic,
         map(true, false, true),
         {},
         u"Exception: 请先允许麦克风权限。"_qs,
         u"-"_qs,
         false},
        {"no microphone",
         InterviewCaptureMode::automatic,
         map(true, false, false),
         {},
         u"Exception: 未检测到麦克风设备，请连接麦克风后重新检测。"_qs,
         u"-"_qs,
         false},
        {"host refuses the start", InterviewCaptureMode::advanced, map(true, true, true),
         MethodResult::error(u"desktop_audio_start_failed"_qs, u"未找到可用的系统声音输出"_qs),
         u"Exception: 未找到可用的系统声音输出"_qs, u"system microphone"_qs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last row's preflight is destroyed before the new one is built, so two of them never
        // share the client at the same time.
        m_preflight.reset();
        // A host made for the row starts with an empty call list, so the checks below see this
        // row's calls only.
        ScriptedCaptureHost scripted(pair.hostSide());
        scripted.permissions = c.permissions;
        if (c.startAnswer)
            scripted.answer(kStart, *c.startAnswer);
        mode = c.mode;
        m_preflight = std::make_unique<CopilotAudioPreflight>(client, [this] { return mode; });

        const QString result = outcome(test::runTask(preflight().start()));
        // The prefix "Exception: " is 11 characters long, so mid(11) leaves the bare message that
        // the panel shows. A successful start must leave the message empty.
        EXPECT_EQ(result, c.result);
        // Every failure is also the panel's message.
        EXPECT_EQ(preflight().message(), c.result == u"ok"_qs ? QString() : c.result.mid(11));
        // Looks up the sources only when a start was recorded. The refused start still has
        // sources, because the request went out before the host said no.
        EXPECT_EQ(scripted.methodsCalled().contains(kStart) ? scripted.sourcesOfLast(kStart).join(u' ') : u"-"_qs,
                  c.sentSources);
        EXPECT_EQ(preflight().isRunning(), c.running);
        // True for the failing rows too: it tells that the permissions were looked up, not that
        // they were granted.
        EXPECT_TRUE(preflight().permissionsChecked());
        // Listening is polled because it follows over the channel. In the refused row this also
        // demands that no subscription is left behind.
        EXPECT_TRUE(test::eventually([&] { return scripted.isListening() == c.running; }));
    }
}

// The steps build on each other without a reset, so each expected line includes what earlier steps
// left, and reordering them changes the results.
TEST_F(CopilotAudioPreflightTest, LevelsAndStatusesMoveTheMetersAndDetection)
{
    struct Step {
        const char* name;
        std::function<void(ScriptedCaptureHost&)> send;
        QString shown;
    };
    // Detection and meter are separate. In the first row rms 0.002 and peak 0.01 only reach the
    // limits, so nothing is detected, yet the meter shows 0.17, which is 4 x 0.01 = 0.04 raised to
    // 0.55. In the second, 14 x 0.0021 = 0.0294 gives 0.14. "complete" appears once both sources
    // are detected and goes again when the microphone is cleared.
    const Step steps[] = {
        {"exactly at both thresholds is silence", [](auto& h) { h.sendLevel(u"system"_qs, 0.002, 0.01); },
         u"- 0.17 - 0.00 -"_qs},
        {"just above the rms threshold is sound", [](auto& h) { h.sendLevel(u"system"_qs, 0.0021, 0); },
         u"system 0.14 - 0.00 -"_qs},
        {"a full meter from rms 0.5", [](auto& h) { h.sendLevel(u"microphone"_qs, 0.5, 0.5); },
         u"system 0.14 microphone 1.00 complete"_qs},
        {"silence keeps detection and lowers the meter", [](auto& h) { h.sendLevel(u"microphone"_qs, 0, 0.05); },
         u"system 0.14 microphone 0.41 complete"_qs},
        {"frames and other statuses change nothing",
         [](auto& h) {
             h.sendFrame(u"microphone"_qs, QByteArray(640, '\0'), 1);
             // A restart of the system source keeps its detection and level, unlike the
             // microphone's restart in the next row.
             h.sendStatus(u"restarting"_qs, QString(), u"system"_qs);
             h.sendStatus(u"recording"_qs, QString(), u"microphone"_qs);
         },
         u"system 0.14 microphone 0.41 complete"_qs},
        {"the microphone restarting clears only the microphone",
         [](auto& h) { h.sendStatus(u"restarting"_qs, QString(), u"microphone"_qs); }, u"system 0.14 - 0.00 -"_qs},
        {"values beyond the range are clamped", [](auto& h) { h.sendLevel(u"microphone"_qs, -3, 7); },
         u"system 0.14 microphone 1.00 complete"_qs},
    };
    startRunning();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.send(host);
        // Events are handled after send returns, so reading the state without this wait could
        // still show the previous step.
        settle();
        EXPECT_EQ(shown(), step.shown);
    }
}

// The expected values fit one formula: the larger of 14 x rms and 4 x peak, limited to 0 to 1,
// then raised to the power 0.55.
TEST_F(CopilotAudioPreflightTest, MeterLevelsFollowTheLargerOfRmsAndPeak)
{
    struct Case {
        double rms;
        double peak;
        double level;
    };
    // An rms of 1/14 or a peak of 0.25 just fills the meter. Peak 0.05 gives 0.2, and 0.2 to the
    // power 0.55 is 0.41264. With both at 0.01 the rms wins, 0.14 against 0.04, which gives
    // 0.33913. Inputs below 0 or above 1 end at the limits.
    const Case cases[] = {
        {0, 0, 0},
        {0.5, 0, 1},
        {1.0 / 14, 0, 1},
        {0, 0.25, 1},
        {0, 0.05, 0.41264},
        {0.1 / 14, 0, 0.28184},
        {0.01, 0.01, 0.33913},
        {-1, -1, 0},
        {2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rms << " " << c.peak);
        // The expected levels are rounded to five decimals, hence a tolerance instead of equality.
        EXPECT_NEAR(nativeAudioVisualLevel(c.rms, c.peak), c.level, 1e-4);
    }
    // Both limits are exclusive, 0.002 for rms and 0.01 for peak, and passing either one is
    // enough.
    EXPECT_FALSE(nativeAudioLevelCountsAsSound(0.002, 0.01));
    EXPECT_TRUE(nativeAudioLevelCountsAsSound(0.0021, 0));
    EXPECT_TRUE(nativeAudioLevelCountsAsSound(0, 0.0101));
}

// Runs each way out twice, once from a running check and once while the host still owes its answer
// to the start. The second case is the delicate one: the answer arrives after the check has been
// left and must not bring it back to running.
TEST_F(CopilotAudioPreflightTest, EveryWayOutOfAStartedCheckStopsTheHost)
{
    struct Way {
        const char* name;
        std::function<void(CopilotAudioPreflight&, ScriptedCaptureHost&)> leave;
        // What the panel shows afterwards: the host's text for the two errors, nothing for a
        // deliberate exit.
        QString message;
    };
    const Way ways[] = {
        {"stop", [](auto& p, auto&) { p.stopCheck(); }, QString()},
        {"mode change", [](auto& p, auto&) { p.resetForCaptureModeChange(); }, QString()},
        {"error event", [](auto&, auto& h) { h.sendError(u"microphone_reconnect_failed"_qs, u"麦克风重连失败"_qs); },
         u"麦克风重连失败"_qs},
        {"stream error", [](auto&, auto& h) { h.failStream(u"broken"_qs, u"事件通道中断"_qs); }, u"事件通道中断"_qs},
        {"disposal", [](auto& p, auto&) { p.dispose(); }, QString()},
    };
    for (const bool whileStarting : {false, true}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(testing::Message() << way.name << (whileStarting ? " while starting" : " while running"));
            m_preflight.reset();
            ScriptedCaptureHost scripted(pair.hostSide());
            m_preflight = std::make_unique<CopilotAudioPreflight>(client, [this] { return mode; });
            // Keeps the unfinished start alive across the way out, so that it can be run to its
            // end further down.
            std::optional<QCoro::Task<Result<void>>> starting;
            if (whileStarting) {
                // The host records the start but withholds its answer, which keeps the preflight
                // in its starting state.
                scripted.holdAnswersFrom(kStart);
                starting.emplace(preflight().start());
                ASSERT_TRUE(test::eventually([&] { return scripted.methodsCalled().contains(kStart); }));
                ASSERT_TRUE(preflight().isStarting());
            } else {
                ASSERT_EQ(outcome(test::runTask(preflight().start())), u"ok"_qs);
            }
            // Holds for the starting case as well, so the subscription is in place before the
            // start has been answered.
            ASSERT_TRUE(test::eventually([&] { return scripted.isListening(); }));

            way.leave(preflight(), scripted);
            // The stop must go out while the start's answer is still withheld. Releasing the
            // answers earlier would hide a stop that waits for the start.
            ASSERT_TRUE(test::eventually([&] { return scripted.methodsCalled().contains(kStop); }));
            scripted.releaseAnswers();
            // Lets the suspended start finish while the preflight and the host still exist. Its
            // result is not compared here.
            if (starting)
                static_cast<void>(test::runTask(std::move(*starting)));
            ASSERT_TRUE(test::eventually([&] { return !scripted.isCapturing() && !scripted.isListening(); }));

            // The exact list rules out a second start or stop once the late answer has come in.
            EXPECT_EQ(scripted.methodsCalled(), (QStringList{kCheck, kStart, kStop}));
            EXPECT_FALSE(preflight().isRunning());
            EXPECT_FALSE(preflight().isStarting());
            // The name is a plain character pointer. The string_view makes this a comparison of
            // the text instead of two addresses.
            if (way.name != std::string_view("disposal")) {
                EXPECT_EQ(preflight().message(), way.message);
            }
            // Stopping again has nothing left to stop.
            test::runTask(preflight().stop());
            EXPECT_EQ(scripted.methodsCalled().count(kStop), 1);
        }
    }
}

TEST_F(CopilotAudioPreflightTest, StartingTwiceSubscribesOnceAndANewStartClearsDetection)
{
    startRunning();
    // A start on a running check answers ok at once. The call list at the end shows that it does
    // not even repeat the permission check.
    EXPECT_EQ(outcome(test::runTask(preflight().start())), u"ok"_qs);
    EXPECT_EQ(host.listenCount(), 1);
    EXPECT_EQ(host.methodsCalled().count(kStart), 1);

    host.sendLevel(u"microphone"_qs, 0.2, 0.2);
    ASSERT_TRUE(test::eventually([&] { return preflight().microphoneAudioDetected(); }));
    test::runTask(preflight().stop());
    // The meters keep what was seen until the next start.
    EXPECT_TRUE(preflight().microphoneAudioDetected());
    // Detection is cleared by starting, not by stopping, so the line below must be back at zero
    // before a new level arrives.
    startRunning();
    EXPECT_EQ(shown(), u"- 0.00 - 0.00 -"_qs);
    EXPECT_EQ(host.methodsCalled(), (QStringList{kCheck, kStart, kStop, kCheck, kStart}));
}

// The check counts as ended even when the host refuses to stop. The failure shows up only as the
// message, without the exception prefix.
TEST_F(CopilotAudioPreflightTest, AFailedStopOnlyLeavesItsMessage)
{
    startRunning();
    host.answer(kStop, MethodResult::error(u"stop_failed"_qs, u"停止失败"_qs));
    test::runTask(preflight().stop());
    EXPECT_FALSE(preflight().isRunning());
    EXPECT_EQ(preflight().message(), u"停止失败"_qs);
}

// A request looks up the permissions, asks for them and goes on to a start only when the mode's
// needs are met.
TEST_F(CopilotAudioPreflightTest, RequestingPermissionsStartsTheCheckOnlyWhenEverythingIsAllowed)
{
    struct Case {
        const char* name;
        InterviewCaptureMode mode;
        QVariant permissions;
        QString result;
        // The allowed row has a second permission check because the start makes its own. A refusal
        // ends the list after the request.
        QStringList calls;
        QString requested;
    };
    const auto map = &ScriptedCaptureHost::permissionMap;
    const Case cases[] = {
        {"screen capture still denied",
         InterviewCaptureMode::advanced,
         map(false, true, true),
         u"Exception: 请在系统设置里允许屏幕与系统音频权限，重启 App 后再检测。"_qs,
         {kCheck, kRequest},
         u"system microphone"_qs},
        {"microphone still denied",
         InterviewCaptureMode::automatic,
         map(false, false, true),
         u"Exception: 请先允许麦克风权限。"_qs,
         {kCheck, kRequest},
         u"microphone"_qs},
        {"allowed",
         InterviewCaptureMode::automatic,
         map(false, true, true),
         u"ok"_qs,
         {kCheck, kRequest, kCheck, kStart},
         u"microphone"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_preflight.reset();
        ScriptedCaptureHost scripted(pair.hostSide());
        scripted.permissions = c.permissions;
        mode = c.mode;
        m_preflight = std::make_unique<CopilotAudioPreflight>(client, [this] { return mode; });
        EXPECT_EQ(outcome(test::runTask(preflight().requestPermissions())), c.result);
        EXPECT_EQ(scripted.methodsCalled(), c.calls);
        EXPECT_EQ(preflight().permissionsReady(), c.result == u"ok"_qs);
        EXPECT_EQ(preflight().isRunning(), c.result == u"ok"_qs);
        // The request names all the mode's sources, not just the missing one: the first row asks
        // for the microphone although it is already allowed.
        EXPECT_EQ(scripted.sourcesOfLast(kRequest).join(u' '), c.requested);
    }
}

// Without a client the three tasks return the same failure and stop does nothing. Unlike a failed
// start with a client, these failures leave the message empty.
TEST_F(CopilotAudioPreflightTest, WithoutACaptureClientEverythingFailsAlike)
{
    CopilotAudioPreflight none(nullptr, [] { return InterviewCaptureMode::advanced; });
    const QString expected = u"Exception: Native audio capture is not available"_qs;
    EXPECT_EQ(outcome(test::runTask(none.start())), expected);
    EXPECT_EQ(outcome(test::runTask(none.checkPermissions())), expected);
    EXPECT_EQ(outcome(test::runTask(none.requestPermissions())), expected);
    test::runTask(none.stop());
    EXPECT_FALSE(none.available());
    EXPECT_TRUE(none.message().isEmpty());
}

} // namespace
} // namespace vantoro
