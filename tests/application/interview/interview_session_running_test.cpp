// A running session: stale listeners, the server's close and reset, shared closes, slow release steps
// and the microphone's health.

#include "session_rig.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Mode = InterviewCopilotSessionMode;
using State = InterviewSessionLifecycleState;
using test::Pending;
using test::SessionRig;

// The 320 bytes are 160 samples of two bytes, or 10 ms of mono audio at 16 kHz.
InterviewAudioPacket packet(char fill)
{
    return {.source = InterviewAudioPacketSource::system,
            .format = InterviewAudioPacketFormat::pcmS16le16kMono,
            .bytes = QByteArray(320, fill)};
}

// True only for the outcome `started`. A start that was rejected, failed or merely joined another
// gives false, so the asserting test stops before it uses a session that isn't there.
bool started(SessionRig& rig, const test::SessionRequest& request)
{
    return rig.start(request).outcome == InterviewSessionStartOutcome::started;
}

TEST(InterviewSessionRunningTest, TheServerClosingTheSocketClosesTheSessionOnce)
{
    SessionRig rig;
    ASSERT_TRUE(started(rig, test::sessionRequest()));
    // Drops what the start itself logged, so the whole-list comparison below covers the close
    // alone.
    rig.log.clear();

    rig.server().disconnectClients();
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.coordinator->lifecycleState() == State::idle; }, 100ms, 5s));
    // The full log is compared, so a second "closing", an added error or another order would fail
    // here.
    EXPECT_EQ(rig.log, (QStringList{u"closing"_qs, u"recording:false"_qs, u"state"_qs}));
    EXPECT_FALSE(rig.coordinator->isConnected());
    // One entry per stop, holding the flush flag. A close that the server brings about stops the
    // desktop once and without flushing, where `close(true)` leaves a true here.
    EXPECT_EQ(rig.scriptedDesktop->stops(), QList<bool>{false});
}

TEST(InterviewSessionRunningTest, AResetConnectionIsToldAsAConnectionErrorBeforeTheSessionCloses)
{
    SessionRig rig;
    ASSERT_TRUE(started(rig, test::sessionRequest()));
    rig.log.clear();

    rig.server().resetClients();
    ASSERT_TRUE(rig.advanceUntil([&] { return rig.coordinator->lifecycleState() == State::idle; }, 100ms, 5s));
    // The size is asserted first because `front()` needs an entry. A mismatch prints the whole
    // log.
    ASSERT_EQ(rig.log.size(), 4) << rig.log.join(u" | "_qs).toStdString();
    EXPECT_TRUE(rig.log.front().startsWith(u"error:Connection error: NetworkException: "_qs))
        << rig.log.front().toStdString();
    // The token travels in the socket's query; the message names the address without it.
    EXPECT_FALSE(rig.log.front().contains(u"tok-123"_qs));
    // After the error come the same three entries as in a plain server close, so the reset adds a
    // message and changes nothing else in the order.
    EXPECT_EQ(rig.log.mid(1), (QStringList{u"closing"_qs, u"recording:false"_qs, u"state"_qs}));
}

TEST(InterviewSessionRunningTest, PacketsTheDesktopFlushesWhileStoppingAreNotSent)
{
    SessionRig rig;
    ASSERT_TRUE(started(rig, test::sessionRequest()));
    rig.scriptedDesktop->send(packet('a'));
    // The first packet must have arrived before the close begins. Otherwise a final count of 1
    // couldn't show that it was the second packet that was held back.
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.server().receivedBinaries().size() == 1; }));

    // A held stop keeps the close unfinished, which opens the window in which the source can still
    // deliver a packet.
    rig.scriptedDesktop->holdStop = true;
    const Pending<bool> closing(test::finished(rig.coordinator->close(true)));
    // Checked with no wait in between: `close(true)` has to reach the desktop source before it
    // returns.
    ASSERT_EQ(rig.scriptedDesktop->stops(), QList<bool>{true});
    rig.scriptedDesktop->send(packet('b'));
    rig.scriptedDesktop->releaseStop();
    ASSERT_TRUE(rig.advanceUntil([&] { return closing.done(); }, 100ms, 5s));
    EXPECT_EQ(rig.server().receivedBinaries().size(), 1);
    EXPECT_FALSE(rig.scriptedDesktop->hasListeners());
}

TEST(InterviewSessionRunningTest, ClosesShareOneRunAndAStaleGuardChangesNothing)
{
    SessionRig rig;
    ASSERT_TRUE(started(rig, test::sessionRequest()));
    const quint64 generation = rig.coordinator->serverGeneration();

    // The guard names a generation one above the current one, so this close is meant for another
    // connection. It finishes at once and leaves the session connected.
    const Pending<bool> stale(test::finished(rig.coordinator->close(false, generation + 1)));
    EXPECT_TRUE(stale.done());
    EXPECT_TRUE(rig.coordinator->isConnected());

    rig.log.clear();
    const Pending<bool> first(test::finished(rig.coordinator->close(true)));
    // Asks for the opposite flush flag while the first close is still under way. Both complete,
    // but the source sees the single stop `{true}`, so the first caller's flag counts.
    const Pending<bool> second(test::finished(rig.coordinator->close(false)));
    ASSERT_TRUE(rig.advanceUntil([&] { return first.done() && second.done(); }, 100ms, 5s));
    EXPECT_EQ(rig.logged(u"closing"_qs).size(), 1);
    EXPECT_EQ(rig.scriptedDesktop->stops(), QList<bool>{true});
    EXPECT_EQ(rig.coordinator->lifecycleState(), State::idle);
}

TEST(InterviewSessionRunningTest, ARelayThatNeverClosesDelaysTheCloseTwoSecondsAndIsCountedLater)
{
    SessionRig rig(SessionRig::Desktop::none);
    // Set before the start, so the relay client which that start creates is already one whose
    // close is held.
    rig.relays.holdClose = true;
    const auto relayed = test::sessionRequest(
        {.useDesktopAudio = false, .relayPort = rig.relayServer.baseUrl().port()});
    ASSERT_TRUE(started(rig, relayed));
    // Taken now, because after the second start `last()` is no longer sure to name this client.
    test::ScriptedRelayClient& stuck = rig.relays.last();

    const Pending<bool> closing(test::finished(rig.coordinator->close(false)));
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.server().closedConnections() == 1; }));
    // 1900 ms leave the close pending, and the next 100 ms make up the 2 s at which it finishes,
    // although the relay client has still not closed.
    rig.clock().advance(1900ms);
    EXPECT_FALSE(closing.done());
    rig.clock().advance(100ms);
    ASSERT_TRUE(SessionRig::waitFor([&] { return closing.done(); }));
    EXPECT_EQ(rig.coordinator->lifecycleState(), State::idle);

    // The next session's relay client should close normally, or the rig's teardown would have to
    // wait for that one too.
    rig.relays.holdClose = false;
    ASSERT_TRUE(started(rig, relayed));
    // The rig keeps each snapshot it is asked to turn into diagnostics. The one from the second
    // start still counts the first session's relay, which outlived the move to idle.
    EXPECT_EQ(rig.snapshots.last().retiringCleanupCount, 1);
    stuck.releaseClose();
    EXPECT_TRUE(SessionRig::waitFor([&] { return rig.coordinator->retiringCleanupCount() == 0; }));
}

// The microphone source on the virtual clock: a recorder that never delivers stalls after
// 5 s, and a rebuilt one that delivers brings it back.
class MicrophoneHealthTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so each test begins with a running
    // microphone session and an empty log.
    void SetUp() override
    {
        ASSERT_TRUE(
            started(m_rig,
                    test::sessionRequest(
                        {.mode = Mode::singleStream, .useDesktopAudio = false, .startMicrophoneCapture = true})));
        m_rig.log.clear();
    }

    // Until the watchdog has noticed and the source rebuilt its recorder.
    void stall()
    {
        // The rebuild shows only as a growing recorder count, so the count is taken before time
        // moves.
        const int recorders = m_rig.recorders.count();
        ASSERT_TRUE(m_rig.advanceUntil([&] { return m_rig.recorders.count() > recorders; }, 100ms, 10s));
    }

    SessionRig m_rig{SessionRig::Desktop::none};
};

TEST_F(MicrophoneHealthTest, AStallAndItsRecoveryShowOneNoticeEach)
{
    // A baseline, since diagnostics may already have reached the server. The stall must add at
    // least one message to it.
    const int diagnostics = m_rig.diagnosticsReceived();
    stall();
    EXPECT_EQ(m_rig.logged(u"notice:"_qs), QStringList{u"notice:麦克风采集中断，正在自动恢复…"_qs});
    ASSERT_TRUE(SessionRig::waitFor([&] { return m_rig.diagnosticsReceived() > diagnostics; }));

    // `stall()` returns only after another recorder has been added, so `last()` is the rebuilt
    // one, not the one that went silent.
    m_rig.recorders.last().deliver(QByteArray(3200, '\x01'));
    // Two entries are the stall notice and the recovery notice, as the log was emptied in `SetUp`.
    ASSERT_TRUE(m_rig.advanceUntil([&] { return m_rig.log.size() == 2; }, 100ms, 2s));
    EXPECT_EQ(m_rig.logged(u"notice:"_qs),
              (QStringList{u"notice:麦克风采集中断，正在自动恢复…"_qs, u"notice:麦克风采集已恢复"_qs}));
    EXPECT_EQ(m_rig.coordinator->lifecycleState(), State::running);
}

TEST_F(MicrophoneHealthTest, AMicrophoneThatCannotRecoverEndsTheSession)
{
    // Scripted after `SetUp`, so the session's first recorder started normally and the failure
    // meets the rebuild.
    m_rig.recorders.script(test::RecorderStep::start, test::RecorderAnswer::fail);
    ASSERT_TRUE(m_rig.advanceUntil([&] { return m_rig.coordinator->lifecycleState() == State::idle; }, 100ms, 30s));
    EXPECT_EQ(m_rig.logged(u"notice:"_qs), QStringList{u"notice:麦克风采集中断，正在自动恢复…"_qs});
    // `logged` matches from the start of an entry, so "audio error:" doesn't count as "error:".
    // The loss of the microphone must go through the audio callback alone.
    EXPECT_TRUE(m_rig.logged(u"error:"_qs).isEmpty());
    EXPECT_EQ(m_rig.logged(u"audio error:"_qs), QStringList{u"audio error:麦克风采集已中断，请重新开始面试。"_qs});
    // Recording is reported as off before the error text is shown.
    EXPECT_LT(m_rig.log.indexOf(u"recording:false"_qs),
              m_rig.log.indexOf(u"audio error:麦克风采集已中断，请重新开始面试。"_qs));
    EXPECT_EQ(m_rig.logged(u"closing"_qs).size(), 1);
}

TEST_F(MicrophoneHealthTest, TheBackgroundIsAnnounced)
{
    // The notice is expected from within this call; neither the clock nor the event loop is moved
    // before the check.
    m_rig.coordinator->updateMicrophoneEnvironment(MobileMicrophoneCaptureEnvironmentState::suspended);
    EXPECT_EQ(m_rig.logged(u"notice:"_qs), QStringList{u"notice:应用已进入后台，返回后将自动检查麦克风状态"_qs});
}

} // namespace
} // namespace vantoro
