// Admission and the start's outcomes: who is let in, what a failure shows, what is left over.

#include "platform/audio/interview_audio_source_exception.h"
#include "session_rig.h"
#include "support/printers.h"
#include "utils/general_exception.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <functional>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Mode = InterviewCopilotSessionMode;
using State = InterviewSessionLifecycleState;
using test::outcomeText;
using test::Pending;
using test::RecorderAnswer;
using test::RecorderStep;
using test::RequestOptions;
using test::SessionRig;

// "action/result" of every interview event sent.
QStringList interviewActions(const test::RecordingAnalytics& analytics)
{
    QStringList actions;
    for (const auto& [event, properties] : analytics.events) {
        const QString result = properties.value(u"result"_qs).toString();
        // The slash appears only when there is a result: "start_clicked" stands alone, while a
        // successful outcome gives "start_result/success".
        actions << properties.value(u"action"_qs).toString() + (result.isEmpty() ? QString() : u'/' + result);
    }
    return actions;
}

// Gives a port on which nothing listens. The system picks a free one, its number is read, and the
// probe's destructor closes it on return, so a later connection finds no server there.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

TEST(InterviewSessionStartTest, ASuccessfulStartReportsItsSettingsAndSendsThePromptWhenThereIsOne)
{
    // `prompt` keeps two cases apart: no value means that no instruction is sent, while an empty
    // string is sent as an empty instruction. The expected settings therefore have two entries in
    // the first row and three in the others.
    struct Row {
        const char* name;
        std::optional<QString> prompt;
        QStringList settings;
    };
    const Row rows[] = {
        {"no prompt", std::nullopt, {u"model_tier=speed"_qs, u"knowledge_base=true"_qs}},
        {"a prompt",
         u"Be brief"_qs,
         {u"model_tier=speed"_qs, u"knowledge_base=true"_qs, u"answer_instruction=Be brief"_qs}},
        {"an empty prompt is sent too",
         u""_qs,
         {u"model_tier=speed"_qs, u"knowledge_base=true"_qs, u"answer_instruction="_qs}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own rig, because received messages and analytics events add up over a
        // rig's life.
        SessionRig rig;
        ASSERT_EQ(outcomeText(rig.start(test::sessionRequest({.answerInstruction = row.prompt}))), u"started ok"_qs);
        // The outcome can be known before the last message has crossed the real socket, so the
        // test waits for the count and only then compares contents and order.
        ASSERT_TRUE(SessionRig::waitFor([&] { return rig.settingsReceived().size() == row.settings.size(); }));
        EXPECT_EQ(rig.settingsReceived(), row.settings);
        EXPECT_EQ(interviewActions(rig.analytics), (QStringList{u"start_clicked"_qs, u"start_result/success"_qs}));
        // The first event is the click, as the comparison of actions above expects, so the
        // request's properties are looked for there and not on the result event.
        const AnalyticsProperties& clicked = rig.analytics.events.front().second;
        EXPECT_EQ(clicked.value(u"interview_mode"_qs).toString(), u"doubleStream"_qs);
        EXPECT_EQ(clicked.value(u"model_tier"_qs).toString(), u"speed"_qs);
        EXPECT_EQ(clicked.value(u"has_resume"_qs).toBool(), false);
        EXPECT_EQ(clicked.value(u"screen"_qs).toString(), u"interview_setup"_qs);
    }
}

TEST(InterviewSessionStartTest, TheSameRequestJoinsTheStartAndAnotherIsRejected)
{
    SessionRig rig;
    // The gate holds back the opening of the server session, which keeps the first start
    // unfinished while the other requests come in.
    rig.repository.sessionGate.emplace();
    const auto request = test::sessionRequest();
    const Pending<test::StartResult> first = rig.begin(request);
    // Passes the very same shared pointer, which is what makes it join.
    const Pending<test::StartResult> again = rig.begin(request);
    // This request has equal contents but is a new object, and it is rejected. Joining therefore
    // goes by the identity of the request, not by its fields.
    EXPECT_EQ(outcomeText(rig.start(test::sessionRequest())),
              u"rejected Exception: A superseded interview session start is still cleaning up"_qs);

    rig.repository.sessionGate->complete(true);
    ASSERT_TRUE(SessionRig::waitFor([&] { return first.done() && again.done(); }));
    EXPECT_EQ(outcomeText(first.value()), u"started ok"_qs);
    EXPECT_EQ(outcomeText(again.value()), u"joined ok"_qs);
    // Two callers got an outcome, yet the repository was asked once.
    EXPECT_EQ(rig.repository.sessionOpenings(), 1);

    // Joining ends with the start. Once the session runs, even the same request object is
    // rejected, and the session stays connected.
    EXPECT_EQ(outcomeText(rig.start(request)),
              u"rejected Exception: Cannot start an interview session while lifecycle is running"_qs);
    EXPECT_TRUE(rig.coordinator->isConnected());
}

TEST(InterviewSessionStartTest, WithoutAModelTierNothingStartsAndNobodyHears)
{
    SessionRig rig;
    // The missing tier is found before any side effect: no log entry, no click event, no desktop
    // start and no request to the server.
    EXPECT_EQ(outcomeText(rig.start(test::sessionRequest({.withModelTier = false}))),
              u"failed Exception: Interview model tier has not been loaded"_qs);
    EXPECT_EQ(rig.coordinator->lifecycleState(), State::idle);
    // The whole log must be empty, so not even a "state" notification may be given.
    EXPECT_TRUE(rig.log.isEmpty());
    EXPECT_TRUE(rig.analytics.events.isEmpty());
    EXPECT_EQ(rig.scriptedDesktop->starts(), 0);
    EXPECT_EQ(rig.repository.sessionOpenings(), 0);
}

TEST(InterviewSessionStartTest, FailuresShowTheirTextAndLeaveNothingRunning)
{
    // One failure per row. `arrange` prepares the rig before the start, `options` builds the
    // request, `shown` lists the error entries expected in the log, and `notifies` says whether a
    // "state" entry belongs to them. An empty `outcome` leaves the exact text unchecked.
    struct Row {
        const char* name;
        SessionRig::Desktop desktop;
        std::function<void(SessionRig&)> arrange;
        // A function and not a ready value, so a row's options are worked out only when that row
        // runs.
        std::function<RequestOptions(SessionRig&)> options;
        QString outcome;
        QStringList shown;
        bool notifies;
    };
    // The defaults ask for a double stream with desktop audio and no microphone.
    const auto desktopRequest = [](SessionRig&) { return RequestOptions{}; };
    const auto phoneRequest = [](SessionRig&) {
        return RequestOptions{.mode = Mode::singleStream, .useDesktopAudio = false, .startMicrophoneCapture = true};
    };
    const Row rows[] = {
        {"the desktop source's own message",
         SessionRig::Desktop::scripted,
         [](SessionRig& rig) {
             // The message of an `InterviewAudioSourceException` reaches the user word for word.
             // In the next row the text "gone" of a `GeneralException` doesn't: a fixed sentence
             // takes its place.
             rig.scriptedDesktop->startFailure = makeFailure<InterviewAudioSourceException>(
                 InterviewAudioSourceFailureCode::captureFailed, u"请先允许麦克风权限。"_qs);
         },
         desktopRequest,
         u"failed Exception: 请先允许麦克风权限。"_qs,
         {u"audio error:请先允许麦克风权限。"_qs},
         false},
        {"any other desktop failure",
         SessionRig::Desktop::scripted,
         [](SessionRig& rig) { rig.scriptedDesktop->startFailure = makeFailure<GeneralException>(u"gone"_qs); },
         desktopRequest,
         u"failed Exception: 电脑端音频服务没有响应，请重新启动 Vantoro 后再试。"_qs,
         {u"audio error:电脑端音频服务没有响应，请重新启动 Vantoro 后再试。"_qs},
         false},
        {"the microphone does not start",
         SessionRig::Desktop::none,
         [](SessionRig& rig) { rig.recorders.script(RecorderStep::start, RecorderAnswer::fail); },
         phoneRequest,
         u"failed Exception: Failed to start microphone capture"_qs,
         {u"audio error:麦克风启动失败，请检查麦克风权限后重试。"_qs},
         true},
        {"the server refuses",
         SessionRig::Desktop::scripted,
         [](SessionRig& rig) { rig.repository.sessionFailure = makeFailure<GeneralException>(u"quota"_qs); },
         desktopRequest,
         u"failed Exception: quota"_qs,
         {u"error:Failed to start interview copilot session: Exception: quota"_qs},
         true},
        {"the relay cannot be reached",
         SessionRig::Desktop::none,
         [](SessionRig&) {},
         [](SessionRig&) {
             // The port is picked when the row runs, shortly before the connection is tried, which
             // leaves little time for something else to take it. Desktop audio is off, so the
             // relay is the part that fails.
             return RequestOptions{.useDesktopAudio = false, .relayPort = closedPort()};
         },
         {},
         {u"error:network error"_qs},
         false},
        {"a relay without an address",
         SessionRig::Desktop::none,
         [](SessionRig&) {},
         [](SessionRig&) { return RequestOptions{.useDesktopAudio = false}; },
         u"failed Exception: Failed to start interview copilot session: Exception: The desktop relay's pairing address "
         u"is missing"_qs,
         {u"error:Failed to start interview copilot session: Exception: The desktop relay's pairing address is missing"_qs},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rig is built with the row's own desktop kind, and its destructor cleans up before
        // the next row begins.
        SessionRig rig(row.desktop);
        row.arrange(rig);
        const auto result = rig.start(test::sessionRequest(row.options(rig)));
        EXPECT_EQ(result.outcome, InterviewSessionStartOutcome::failed);
        // Only the relay row that can't connect has no outcome text. For it, the outcome `failed`
        // checked above is enough.
        if (!row.outcome.isEmpty()) {
            EXPECT_EQ(outcomeText(result), row.outcome);
        }
        // The two lists are joined by kind, not by time. No entry is counted twice, because "audio
        // error:" doesn't start with "error:".
        EXPECT_EQ(rig.logged(u"error:"_qs) + rig.logged(u"audio error:"_qs), row.shown);
        // `contains` compares whole entries, so this looks for exactly "state".
        EXPECT_EQ(rig.log.contains(u"state"_qs), row.notifies);
        EXPECT_EQ(rig.coordinator->lifecycleState(), State::idle);
        EXPECT_FALSE(rig.coordinator->isConnected());
        // The click is recorded before the result, so the failure has to be the last action.
        EXPECT_EQ(interviewActions(rig.analytics).last(), u"start_result/failure"_qs);
        // `scriptedDesktop` is null in the rows that run without a desktop source.
        if (rig.scriptedDesktop) {
            EXPECT_FALSE(rig.scriptedDesktop->isRunning());
        }
        EXPECT_FALSE(rig.microphone->isCapturing());
    }
}

TEST(InterviewSessionStartTest, AServerThatNeverAnswersTimesOutAndItsLateSocketIsClosed)
{
    SessionRig rig;
    rig.repository.sessionGate.emplace();
    const Pending<test::StartResult> starting = rig.begin(test::sessionRequest());
    // With the gate shut the server never answers. 19 s leave the start pending, and one more
    // second reaches the 20 s named in the timeout text.
    rig.clock().advance(19s);
    EXPECT_FALSE(starting.done());
    rig.clock().advance(1s);
    ASSERT_TRUE(SessionRig::waitFor([&] { return starting.done(); }));

    const QString timedOut = u"TimeoutException after 0:00:20.000000: interview server connection timed out"_qs;
    EXPECT_EQ(outcomeText(starting.value()), u"failed "_qs + timedOut);
    EXPECT_EQ(rig.logged(u"error:"_qs),
              QStringList{u"error:Failed to start interview copilot session: "_qs + timedOut});
    // The desktop source must not be left running when the connection times out.
    EXPECT_FALSE(rig.scriptedDesktop->isRunning());

    // The session now opens after its start has already failed. The late socket must be closed and
    // not adopted, which the server sees as one closed connection.
    rig.repository.sessionGate->complete(true);
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.server().closedConnections() == 1; }));
    // The leftover work counts as a retiring cleanup until the late socket is gone.
    EXPECT_TRUE(SessionRig::waitFor([&] { return rig.coordinator->retiringCleanupCount() == 0; }));
    EXPECT_FALSE(rig.coordinator->isConnected());
}

TEST(InterviewSessionStartTest, ACloseDuringTheConnectionSupersedesTheStartQuietly)
{
    SessionRig rig;
    rig.repository.sessionGate.emplace();
    const Pending<test::StartResult> starting = rig.begin(test::sessionRequest());
    // 5 s lie well inside the 20 s limit, so it is the close that ends this start and not the
    // timeout.
    rig.clock().advance(5s);
    rig.close(false);
    // Needs no wait of its own: when `rig.close` comes back, the start it overtook has to be
    // settled too.
    ASSERT_TRUE(starting.done());
    EXPECT_EQ(outcomeText(starting.value()), u"superseded Exception: Interview session start was superseded"_qs);
    // The caller learns of it through the outcome `superseded`; the user is shown no error.
    EXPECT_TRUE(rig.logged(u"error:"_qs).isEmpty());
    EXPECT_EQ(rig.coordinator->lifecycleState(), State::idle);
    EXPECT_FALSE(rig.scriptedDesktop->isRunning());

    // As after a timeout, a connection that arrives too late is closed again.
    rig.repository.sessionGate->complete(true);
    EXPECT_TRUE(SessionRig::waitFor([&] { return rig.server().closedConnections() == 1; }));
}

TEST(InterviewSessionStartTest, ARelayThatDropsWhileTheServerConnectsFailsTheStart)
{
    SessionRig rig(SessionRig::Desktop::none);
    // Holding the server session gives the relay time to connect and drop before the start can
    // finish.
    rig.repository.sessionGate.emplace();
    const Pending<test::StartResult> starting = rig.begin(test::sessionRequest(
        {.useDesktopAudio = false, .relayPort = rig.relayServer.baseUrl().port()}));
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.relays.count() == 1; }));
    rig.relayServer.disconnectClients();
    // The relay server must have seen the connection end before the gate opens, or the start might
    // finish before the drop.
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.relayServer.closedConnections() == 1; }));

    rig.repository.sessionGate->complete(true);
    ASSERT_TRUE(SessionRig::waitFor([&] { return starting.done(); }));
    EXPECT_EQ(outcomeText(starting.value()), u"failed Exception: PC relay disconnected while starting session"_qs);
    // The user sees the relay's own error once. The outcome's text about the disconnected relay
    // isn't shown as a second one.
    EXPECT_EQ(rig.logged(u"error:"_qs), QStringList{u"error:network error"_qs});
    // The dropped relay client is still closed, and just once.
    EXPECT_EQ(rig.relays.last().closeCalls(), 1);
    // The server session that opened after the drop isn't kept either.
    EXPECT_TRUE(SessionRig::waitFor([&] { return rig.server().closedConnections() == 1; }));
}

TEST(InterviewSessionStartTest, DesktopAudioStillStoppingRefusesOnlyDesktopStarts)
{
    SessionRig rig;
    ASSERT_EQ(outcomeText(rig.start(test::sessionRequest())), u"started ok"_qs);
    // The held stop outlasts the close. `rig.close` moves the clock, the coordinator becomes idle
    // without the stop, and the stop stays behind as one retiring cleanup.
    rig.scriptedDesktop->holdStop = true;
    rig.close(true);
    EXPECT_EQ(rig.coordinator->lifecycleState(), State::idle);
    EXPECT_EQ(rig.coordinator->retiringCleanupCount(), 1);

    // A new desktop session would use the source that is still stopping, so it is rejected
    // although the lifecycle is idle.
    EXPECT_EQ(outcomeText(rig.start(test::sessionRequest())),
              u"rejected Exception: Desktop audio from the previous session is still shutting down"_qs);
    const auto phone
        = test::sessionRequest({.mode = Mode::singleStream, .useDesktopAudio = false, .startMicrophoneCapture = true});
    // This request uses only the microphone, so the pending desktop stop is no obstacle to it.
    EXPECT_EQ(outcomeText(rig.start(phone)), u"started ok"_qs);

    rig.scriptedDesktop->releaseStop();
    // The count falls within `releaseStop()` itself, with no turn of the event loop, and while the
    // phone session is running.
    EXPECT_EQ(rig.coordinator->retiringCleanupCount(), 0);
}

TEST(InterviewSessionStartTest, ADisposedCoordinatorRejectsEveryStart)
{
    SessionRig rig;
    // The rig's destructor disposes the coordinator once more, so a second `dispose()` has to
    // complete as well.
    const Pending<bool> disposed(test::finished(rig.coordinator->dispose()));
    ASSERT_TRUE(rig.advanceUntil([&] { return disposed.done(); }, 100ms, 5s));
    EXPECT_EQ(outcomeText(rig.start(test::sessionRequest())),
              u"rejected Exception: Interview session coordinator is disposed"_qs);
    // The rejection comes before the audio source is touched.
    EXPECT_EQ(rig.scriptedDesktop->starts(), 0);
}

} // namespace
} // namespace vantoro
