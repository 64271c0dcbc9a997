/*
 * Exercises the microphone source on a virtual clock with scripted recorders, so that every
 * timeout is checked to the millisecond without real waiting. Recorder chunks gather until a 200
 * ms tick sends them as one WAV packet, while a watchdog looks for silence and replaces a stalled
 * recorder, at most twice before the budget is spent. A rig writes each health change with its
 * time into a log, and most tests compare that log. Scripted steps that succeed finish at once;
 * held ones stay open until a test releases them or the clock passes their limit. Script a step
 * before the recorder that needs it is created, or script that recorder directly.
 */
#include "platform/audio/microphone_bounded_wait.h"
#include "platform/audio/mobile_microphone_audio_source.h"
#include "platform/audio/wav_pcm16_encoder.h"
#include "support/pending.h"
#include "support/printers.h"
#include "support/result_text.h"
#include "support/scripted_audio_recorder.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::Pending;
using test::RecorderAnswer;
using test::RecorderStep;
using Environment = MobileMicrophoneCaptureEnvironmentState;
using test::failureText;
using test::finished;

// The length is in bytes, not samples, and may be odd.
QByteArray pcm(int length)
{
    return QByteArray(length, '\x11');
}

// The source on a virtual clock with scripted recorders, and every health change as
// "<ms since the start> <phase>/<reason>".
class MicrophoneRig {
public:
    // Listens before any start, so the log holds the first health change too.
    MicrophoneRig()
    {
        m_healthSubscription = source->healthEvents().listen({
            .onData =
                [this](const MobileMicrophoneCaptureHealthEvent& event) {
                    log << QString::number(m_origin.msecsTo(event.time)) + u' ' + name(event.phase) + u'/'
                            + name(event.reason);
                },
            .onError = {},
            .onDone = [this] { healthEnded = true; },
        });
        m_packetSubscription = source->packets().listen({
            .onData = [this](const InterviewAudioPacket& packet) { packets.push_back(packet); },
            .onError = {},
            .onDone = [this] { packetsEnded = true; },
        });
    }

    // Disposes and lets every bounded wait run out, so no task is left waiting.
    ~MicrophoneRig()
    {
        // Runs in the destructor body, while the clock, the recorders and the subscriptions still
        // exist. A test may therefore end in the middle of a recovery.
        const Pending<bool> disposing(finished(source->dispose()));
        clock.advance(60s);
        EXPECT_TRUE(disposing.done());
    }

    // The callbacks capture `this`, so a copy would leave them writing to the other rig.
    MicrophoneRig(const MicrophoneRig&) = delete;
    MicrophoneRig& operator=(const MicrophoneRig&) = delete;

    // Starts and expects the start to be over at once.
    void start()
    {
        // Only for starts whose steps all succeed. With a held or failing step, call
        // `source->start()` directly and keep the pending result.
        const Pending<Result<void>> started(source->start());
        ASSERT_TRUE(started.done());
        ASSERT_EQ(failureText(started.value()), u"ok"_qs);
    }

    // Moves the clock to `ms` after the rig was made.
    void at(qint64 ms) { clock.advance(std::chrono::milliseconds(ms - clock.elapsedMs())); }

    // The log from the first entry that contains `text`.
    [[nodiscard]] QStringList logFrom(const QString& text) const
    {
        // Matches anywhere in an entry, time included, so "7000" or "13500 starting" can pick the
        // place. With no match the list is empty, and a comparison with expected entries fails.
        for (qsizetype i = 0; i < log.size(); ++i) {
            if (log.at(i).contains(text))
                return log.mid(i);
        }
        return {};
    }

    test::VirtualClock clock;
    test::ScriptedAudioRecorders recorders;
    // Declared after the clock and the recorders it is built from, so it is destroyed before them.
    std::unique_ptr<MobileMicrophoneAudioSource> source
        = std::make_unique<MobileMicrophoneAudioSource>(clock, recorders.factory());
    QStringList log;
    std::vector<InterviewAudioPacket> packets;
    bool healthEnded = false;
    bool packetsEnded = false;

private:
    // Taken before the source can emit anything, which makes 0 in the log the moment the rig was
    // made.
    QDateTime m_origin = clock.now();
    StreamSubscription m_healthSubscription;
    StreamSubscription m_packetSubscription;
};

class MobileMicrophoneAudioSourceTest : public ::testing::Test {
protected:
    MicrophoneRig m_rig;
};

TEST_F(MobileMicrophoneAudioSourceTest, ChunksLeaveEvery200MsAsOneWavPacket)
{
    m_rig.start();
    // A successful start is only "starting"; the source becomes healthy when the first audio
    // arrives.
    EXPECT_EQ(m_rig.log, QStringList{u"0 starting/startRequested"_qs});
    EXPECT_TRUE(m_rig.source->isCapturing());
    EXPECT_EQ(m_rig.recorders.last().calls(), (QStringList{u"open"_qs, u"start"_qs}));

    m_rig.at(50);
    m_rig.recorders.last().deliver(pcm(320));
    m_rig.recorders.last().deliver(pcm(161));
    EXPECT_EQ(m_rig.log.last(), u"50 healthy/firstFrame"_qs);
    m_rig.at(199);
    EXPECT_TRUE(m_rig.packets.empty());
    // The tick counts from the start, not from the first chunk: audio that came at 50 leaves at
    // 200, not at 250.
    m_rig.at(200);
    const InterviewAudioPacket expected{InterviewAudioPacketSource::microphone, InterviewAudioPacketFormat::wavPcm16,
                                        WavPcm16Encoder::encodeChunks({pcm(320), pcm(161)})};
    ASSERT_EQ(m_rig.packets.size(), 1u);
    EXPECT_EQ(m_rig.packets.front(), expected);
    EXPECT_EQ(m_rig.source->lastPacketSentAt(), m_rig.clock.now());

    // Two more ticks have passed with nothing pending, and they send no empty packets.
    m_rig.at(600);
    EXPECT_EQ(m_rig.packets.size(), 1u);
    // These count what the recorder delivered, not what was sent: 2 chunks of 320 + 161 = 481
    // bytes, though only one packet left.
    EXPECT_EQ(m_rig.source->audioChunkCount(), 2);
    EXPECT_EQ(m_rig.source->audioChunkBytesTotal(), 481);
    m_rig.source->resetDiagnostics();
    EXPECT_EQ(m_rig.source->audioChunkCount(), 0);
    EXPECT_EQ(m_rig.source->lastPacketSentAt(), std::nullopt);
}

TEST(MobileMicrophoneStallTest, TheWatchdogOrTheRecorderStartsARecovery)
{
    struct Row {
        const char* name;
        std::function<void(test::ScriptedAudioRecorder&)> atOneSecond;
        QString stall;
    };
    // Silence is allowed for five seconds, counted from the start or from the last chunk with
    // data: a chunk at 1000 moves the stall to 6000, an empty one leaves it at 5000. A recording
    // that fails or ends is acted on at once, at 1000.
    const Row rows[] = {
        {"nothing arrives", [](test::ScriptedAudioRecorder&) {}, u"5000 stalled/noFirstFrame"_qs},
        {"only empty chunks arrive", [](test::ScriptedAudioRecorder& r) { r.deliver({}); },
         u"5000 stalled/noFirstFrame"_qs},
        {"chunks stop", [](test::ScriptedAudioRecorder& r) { r.deliver(pcm(2)); }, u"6000 stalled/callbackStalled"_qs},
        {"recording fails", [](test::ScriptedAudioRecorder& r) { r.failRecording(u"device lost"_qs); },
         u"1000 stalled/streamError"_qs},
        {"recording ends", [](test::ScriptedAudioRecorder& r) { r.endRecording(); }, u"1000 stalled/streamDone"_qs},
    };
    for (const Row& row : rows) {
        MicrophoneRig rig;
        rig.start();
        rig.at(1000);
        row.atOneSecond(rig.recorders.last());
        // Late enough for the slowest row, which stalls at 6000. Rows that stalled at 1000 are
        // further into their recovery by then, so only the first two entries are compared.
        rig.at(7000);
        const QStringList recovery = rig.logFrom(u"stalled"_qs);
        ASSERT_GE(recovery.size(), 2) << row.name;
        EXPECT_EQ(recovery.at(0), row.stall) << row.name;
        const QString reason = row.stall.section(u'/', 1);
        EXPECT_EQ(recovery.at(1), row.stall.section(u' ', 0, 0) + u" restarting/"_qs + reason) << row.name;
        // The stalled recorder was stopped and closed; a new one replaced it.
        EXPECT_EQ(rig.recorders.at(0).calls(), (QStringList{u"open"_qs, u"start"_qs, u"stop"_qs, u"close"_qs}))
            << row.name;
        EXPECT_EQ(rig.recorders.at(1).calls().mid(0, 2), (QStringList{u"open"_qs, u"start"_qs})) << row.name;
    }
}

TEST_F(MobileMicrophoneAudioSourceTest, ARebuiltRecorderThatDeliversMakesTheSourceHealthyAgain)
{
    m_rig.start();
    m_rig.at(5000);
    // With every step scripted to succeed, the stall, the stop and the rebuild all happened within
    // the clock step to 5000, so the last recorder is already the replacement.
    m_rig.recorders.last().deliver(pcm(4));
    EXPECT_EQ(m_rig.log,
              (QStringList{u"0 starting/startRequested"_qs, u"5000 stalled/noFirstFrame"_qs,
                           u"5000 restarting/noFirstFrame"_qs, u"5000 healthy/rebuildSucceeded"_qs}));
    // Success does not clear the count at once; the attempt stays spent until capture has been
    // healthy for long enough.
    EXPECT_EQ(m_rig.source->rebuildAttemptCount(), 1);
    EXPECT_EQ(m_rig.source->status(), InterviewAudioSourceStatus::capturing());
    m_rig.at(5200);
    EXPECT_EQ(m_rig.packets.size(), 1u);
}

TEST_F(MobileMicrophoneAudioSourceTest, TwoFailedRebuildsExhaustTheBudgetAndAFreshStartRestoresIt)
{
    m_rig.start();
    // One millisecond before the end. The stall comes at 5000, the first attempt waits 4000 for
    // audio, a pause of 500 follows and the second attempt waits another 4000: 13500.
    m_rig.at(13499);
    EXPECT_FALSE(m_rig.log.last().contains(u"failed"_qs));
    m_rig.at(13500);
    EXPECT_EQ(m_rig.log,
              (QStringList{u"0 starting/startRequested"_qs, u"5000 stalled/noFirstFrame"_qs,
                           u"5000 restarting/noFirstFrame"_qs, u"9500 restarting/noFirstFrame"_qs,
                           u"13500 failed/rebuildExhausted"_qs}));
    // The status keeps the failure of the last attempt, here its wait for the first frame.
    const QString failure = u"TimeoutException after 0:00:04.000000: Microphone first-frame timed out"_qs;
    EXPECT_EQ(m_rig.source->status(), InterviewAudioSourceStatus::failed(failure));
    EXPECT_FALSE(m_rig.source->isCapturing());
    EXPECT_FALSE(m_rig.source->hasRecorder());
    EXPECT_EQ(m_rig.source->rebuildAttemptCount(), 2);

    // Starts at 13500 with both attempts back, so the same steps repeat: stall at 18500, attempts
    // at 18500 and 23000, failure at 27000.
    m_rig.start();
    m_rig.at(30000);
    EXPECT_EQ(m_rig.logFrom(u"13500 starting"_qs),
              (QStringList{u"13500 starting/startRequested"_qs, u"18500 stalled/noFirstFrame"_qs,
                           u"18500 restarting/noFirstFrame"_qs, u"23000 restarting/noFirstFrame"_qs,
                           u"27000 failed/rebuildExhausted"_qs}));
}

TEST(MobileMicrophoneBudgetTest, TenSecondsOfHealthyCaptureAfterARebuildRestoreTheBudget)
{
    struct Row {
        qint64 healthyForMs;
        QStringList secondRecovery;
    };
    // Health is measured up to the last chunk, so the silence before the stall does not count.
    // After 9000 ms the last chunk is at 14000, the stall at 19000, and the one attempt left
    // begins after the 500 ms pause at 19500. After 10000 ms both attempts are back, and the first
    // begins with the stall at 20000.
    const Row rows[] = {
        {9000,
         {u"19000 stalled/callbackStalled"_qs, u"19500 restarting/callbackStalled"_qs,
          u"23500 failed/rebuildExhausted"_qs}},
        {10000,
         {u"20000 stalled/callbackStalled"_qs, u"20000 restarting/callbackStalled"_qs,
          u"24500 restarting/callbackStalled"_qs, u"28500 failed/rebuildExhausted"_qs}},
    };
    for (const Row& row : rows) {
        MicrophoneRig rig;
        rig.start();
        rig.at(5000);
        // The delivery at 5000 completes the rebuild; those after it, one a second, keep the
        // watchdog quiet.
        for (qint64 ms = 5000; ms <= 5000 + row.healthyForMs; ms += 1000) {
            rig.at(ms);
            rig.recorders.last().deliver(pcm(2));
        }
        // A list of one means nothing was logged after the rebuild succeeded, so no stall broke
        // the healthy stretch.
        ASSERT_EQ(rig.logFrom(u"rebuildSucceeded"_qs), QStringList{u"5000 healthy/rebuildSucceeded"_qs});
        rig.at(40000);
        EXPECT_EQ(rig.logFrom(u"callbackStalled"_qs), row.secondRecovery) << row.healthyForMs;
    }
}

TEST_F(MobileMicrophoneAudioSourceTest, ASpentBudgetFailsTheNextStallAtOnce)
{
    m_rig.start();
    // The first attempt got no audio and the second has just begun, so this delivery succeeds with
    // no attempt left.
    m_rig.at(9500);
    m_rig.recorders.last().deliver(pcm(2));
    ASSERT_EQ(m_rig.log.last(), u"9500 healthy/rebuildSucceeded"_qs);
    m_rig.at(20000);
    EXPECT_EQ(m_rig.logFrom(u"callbackStalled"_qs),
              (QStringList{u"14500 stalled/callbackStalled"_qs, u"14500 failed/rebuildExhausted"_qs}));
    // No attempt ran for this stall, so there is no recorder error to show and a general message
    // stands in.
    EXPECT_EQ(m_rig.source->status().message, u"Bad state: Microphone recorder rebuild failed"_qs);
    // The first recorder and two replacements; the last stall created no fourth.
    EXPECT_EQ(m_rig.recorders.count(), 3);
}

TEST(MobileMicrophoneStartTest, AFailedOpenOrStartFailsTheStart)
{
    struct Row {
        RecorderStep step;
        RecorderAnswer answer;
        qint64 failsAtMs;
        QString failure;
        QStringList calls;
    };
    // What failed decides what happens to the recorder: after a failed open it is closed, after a
    // failed start it stays open. A held step is given up after 3000 ms.
    const Row rows[] = {
        {RecorderStep::open,
         RecorderAnswer::fail,
         0,
         u"Exception: scripted open failure"_qs,
         {u"open"_qs, u"close"_qs}},
        {RecorderStep::open,
         RecorderAnswer::hold,
         3000,
         u"TimeoutException after 0:00:03.000000: Microphone open timed out"_qs,
         {u"open"_qs, u"close"_qs}},
        {RecorderStep::start,
         RecorderAnswer::fail,
         0,
         u"Exception: scripted start failure"_qs,
         {u"open"_qs, u"start"_qs}},
        {RecorderStep::start,
         RecorderAnswer::hold,
         3000,
         u"TimeoutException after 0:00:03.000000: Microphone start timed out"_qs,
         {u"open"_qs, u"start"_qs}},
    };
    for (const Row& row : rows) {
        MicrophoneRig rig;
        rig.recorders.script(row.step, row.answer);
        const Pending<Result<void>> started(rig.source->start());
        rig.at(row.failsAtMs);
        ASSERT_TRUE(started.done()) << row.failure.toStdString();
        EXPECT_EQ(failureText(started.value()), row.failure);
        // A start that fails goes straight to failed, with no stall and no rebuild attempts.
        EXPECT_EQ(
            rig.log,
            (QStringList{u"0 starting/startRequested"_qs, QString::number(row.failsAtMs) + u" failed/startFailed"_qs}));
        EXPECT_EQ(rig.source->status(), InterviewAudioSourceStatus::failed(row.failure));
        EXPECT_EQ(rig.recorders.last().calls(), row.calls) << row.failure.toStdString();

        // A start after a failure begins afresh, with the recorder that is still open if there is one.
        rig.recorders.script(row.step, RecorderAnswer::succeed);
        // Both scripts have to change. After a failed open a new recorder is made and takes the
        // script set on the group; after a failed start the open recorder is used again and
        // follows its own.
        rig.recorders.last().script(row.step, RecorderAnswer::succeed);
        rig.start();
        EXPECT_EQ(rig.log.last(), QString::number(row.failsAtMs) + u" starting/startRequested"_qs);
        EXPECT_TRUE(rig.source->isCapturing());
    }
}

TEST_F(MobileMicrophoneAudioSourceTest, AStartWhileCapturingChangesNothing)
{
    m_rig.start();
    // Brings the source to healthy first, so a second start that began anew would add an entry to
    // the log.
    m_rig.recorders.last().deliver(pcm(2));
    const QStringList before = m_rig.log;
    m_rig.start();
    EXPECT_EQ(m_rig.log, before);
    EXPECT_EQ(m_rig.recorders.count(), 1);
    EXPECT_EQ(m_rig.recorders.last().calls(), (QStringList{u"open"_qs, u"start"_qs}));
}

TEST_F(MobileMicrophoneAudioSourceTest, AFailureDuringTheRecordersStartIsActedOnWhenTheStartReturns)
{
    m_rig.recorders.script(RecorderStep::start, RecorderAnswer::hold);
    const Pending<Result<void>> started(m_rig.source->start());
    m_rig.at(500);
    m_rig.recorders.last().failRecording(u"device lost"_qs);
    // The error is remembered but not acted on, because a recovery now would run into a start that
    // is still waiting.
    EXPECT_EQ(m_rig.log, QStringList{u"0 starting/startRequested"_qs});

    // Set for the replacement that the recovery will create. The current recorder stays held until
    // it is released below.
    m_rig.recorders.script(RecorderStep::start, RecorderAnswer::succeed);
    m_rig.at(1000);
    m_rig.recorders.last().release(RecorderStep::start);
    ASSERT_TRUE(started.done());
    // The start still reports success, since the recorder did start; the lost device is left to
    // the recovery, which begins at the same moment.
    EXPECT_EQ(failureText(started.value()), u"ok"_qs);
    EXPECT_EQ(m_rig.log,
              (QStringList{u"0 starting/startRequested"_qs, u"1000 stalled/streamError"_qs,
                           u"1000 restarting/streamError"_qs}));
}

TEST_F(MobileMicrophoneAudioSourceTest, OverlappingOpensShareOneRecorder)
{
    m_rig.recorders.script(RecorderStep::open, RecorderAnswer::hold);
    // The second call comes while the first is still held, so one release has to complete both.
    const Pending<Result<void>> first(m_rig.source->open());
    const Pending<Result<void>> second(m_rig.source->open());
    m_rig.recorders.last().release(RecorderStep::open);
    ASSERT_TRUE(first.done() && second.done());
    EXPECT_TRUE(first.value().ok() && second.value().ok());
    EXPECT_EQ(m_rig.recorders.count(), 1);
    EXPECT_TRUE(m_rig.source->hasRecorder());
}

TEST_F(MobileMicrophoneAudioSourceTest, AStartInTheBackgroundWaitsForTheForeground)
{
    m_rig.source->updateEnvironment(Environment::suspended);
    // The start succeeds without touching a recorder; it is only noted until the app is active
    // again.
    m_rig.start();
    EXPECT_EQ(m_rig.log, QStringList{u"0 suspended/environmentSuspended"_qs});
    EXPECT_EQ(m_rig.recorders.count(), 0);

    m_rig.at(1000);
    m_rig.source->updateEnvironment(Environment::active);
    // Coming back created the first recorder through the rebuild path, which is why the log shows
    // a stall and a restart before any audio could arrive. This delivery completes the rebuild.
    m_rig.recorders.last().deliver(pcm(2));
    EXPECT_EQ(m_rig.log,
              (QStringList{u"0 suspended/environmentSuspended"_qs, u"1000 starting/environmentResumed"_qs,
                           u"1000 stalled/environmentResumed"_qs, u"1000 restarting/environmentResumed"_qs,
                           u"1000 healthy/rebuildSucceeded"_qs}));
}

TEST_F(MobileMicrophoneAudioSourceTest, TheBackgroundDropsAudioAndTheForegroundGivesThreeSecondsOfGrace)
{
    m_rig.start();
    m_rig.recorders.last().deliver(pcm(10));
    // Before the tick at 200, so the 10 bytes are still pending when the background comes and are
    // counted as dropped.
    m_rig.at(100);
    m_rig.source->updateEnvironment(Environment::suspended);
    EXPECT_EQ(m_rig.log.last(), u"100 suspended/environmentSuspended"_qs);
    EXPECT_EQ(m_rig.source->droppedAudioBytesTotal(), 10);
    EXPECT_FALSE(m_rig.source->timerActive());
    // Audio that arrives in the background is ignored: the chunk count below stays at 1.
    m_rig.recorders.last().deliver(pcm(10));
    m_rig.at(20000);
    EXPECT_EQ(m_rig.source->audioChunkCount(), 1);
    EXPECT_TRUE(m_rig.packets.empty());
    // Nearly 20 seconds of silence logged no stall, because the watchdog rests in the background.
    EXPECT_EQ(m_rig.log.last(), u"100 suspended/environmentSuspended"_qs);

    m_rig.source->updateEnvironment(Environment::active);
    EXPECT_EQ(m_rig.log.last(), u"20000 starting/environmentResumed"_qs);
    EXPECT_TRUE(m_rig.source->timerActive());
    // The last accepted chunk came at 0, so the five-second limit is long past. The grace counts
    // from the return instead: 20000 + 3000 = 23000.
    m_rig.at(24000);
    EXPECT_EQ(m_rig.logFrom(u"stalled"_qs).value(0), u"23000 stalled/callbackStalled"_qs);
}

TEST_F(MobileMicrophoneAudioSourceTest, GoingToTheBackgroundDuringARebuildGivesTheAttemptBack)
{
    m_rig.start();
    // Set after the start, so it holds only the open of the replacement.
    m_rig.recorders.script(RecorderStep::open, RecorderAnswer::hold);
    m_rig.at(5000);
    ASSERT_EQ(m_rig.log.last(), u"5000 restarting/noFirstFrame"_qs);
    m_rig.at(6000);
    m_rig.source->updateEnvironment(Environment::suspended);
    m_rig.recorders.last().release(RecorderStep::open);
    // The open finished after the app had left the front, so its recorder is closed instead of
    // started.
    EXPECT_EQ(m_rig.recorders.last().calls(), (QStringList{u"open"_qs, u"close"_qs}));
    EXPECT_EQ(m_rig.log.last(), u"6000 suspended/environmentSuspended"_qs);

    // Back in front, the recovery has both attempts again; each open times out.
    m_rig.at(7000);
    m_rig.source->updateEnvironment(Environment::active);
    m_rig.at(20000);
    // Two restarts show that the interrupted attempt was not charged. Each open gets 3000 ms: 7000
    // to 10000, the 500 ms pause, then 10500 to 13500.
    EXPECT_EQ(m_rig.logFrom(u"7000"_qs),
              (QStringList{u"7000 starting/environmentResumed"_qs, u"7000 stalled/environmentResumed"_qs,
                           u"7000 restarting/environmentResumed"_qs, u"10500 restarting/environmentResumed"_qs,
                           u"13500 failed/rebuildExhausted"_qs}));
    EXPECT_EQ(m_rig.source->status().message, u"TimeoutException after 0:00:03.000000: Microphone open timed out"_qs);
}

TEST(MobileMicrophoneStopTest, StopFlushesWhatIsPendingOnlyWhenAsked)
{
    for (const bool flush : {true, false}) {
        MicrophoneRig rig;
        rig.start();
        rig.recorders.last().deliver(pcm(6));
        rig.recorders.last().deliver(pcm(4));
        const Pending<Result<void>> stopped(rig.source->stop(flush));
        ASSERT_TRUE(stopped.done());
        EXPECT_TRUE(stopped.value().ok());
        if (flush) {
            ASSERT_EQ(rig.packets.size(), 1u);
            // The clock has not moved, so the packet comes from the stop itself and not from a
            // tick. Both chunks share it, as they would on a tick.
            EXPECT_EQ(rig.packets.front().bytes, WavPcm16Encoder::encodeChunks({pcm(6), pcm(4)}));
        } else {
            EXPECT_TRUE(rig.packets.empty());
        }
        EXPECT_EQ(rig.log.last(), u"0 idle/stopped"_qs);
        EXPECT_FALSE(rig.source->isCapturing());
        EXPECT_FALSE(rig.source->timerActive());
        EXPECT_FALSE(rig.source->hasChunkSubscription());

        // The recorder stays open for the next start.
        rig.start();
        EXPECT_EQ(rig.recorders.count(), 1);
        EXPECT_EQ(rig.recorders.last().calls(), (QStringList{u"open"_qs, u"start"_qs, u"stop"_qs, u"start"_qs}));
    }
}

TEST_F(MobileMicrophoneAudioSourceTest, AFailingRecorderStopStillEndsCaptureThenReportsIt)
{
    // Scripted before the start, because the recorder is created there and the stop comes later.
    m_rig.recorders.script(RecorderStep::stop, RecorderAnswer::fail);
    m_rig.start();
    const Pending<Result<void>> stopped(m_rig.source->stop());
    ASSERT_TRUE(stopped.done());
    EXPECT_EQ(failureText(stopped.value()), u"Exception: scripted stop failure"_qs);
    EXPECT_EQ(m_rig.log.last(), u"0 idle/stopped"_qs);
    // The recorder's error goes to the caller alone; the source ends idle, not failed.
    EXPECT_EQ(m_rig.source->status(), InterviewAudioSourceStatus::idle());
}

TEST_F(MobileMicrophoneAudioSourceTest, StopWaitsForARunningRecovery)
{
    m_rig.start();
    m_rig.recorders.script(RecorderStep::open, RecorderAnswer::hold);
    m_rig.at(5000);
    const Pending<Result<void>> stopped(m_rig.source->stop());
    EXPECT_FALSE(stopped.done());
    // The held open began at 5000 and runs into its 3000 ms limit at 8000. The recovery then ends
    // without a second attempt, and the stop can finish.
    m_rig.at(8000);
    ASSERT_TRUE(stopped.done());
    EXPECT_EQ(m_rig.log.last(), u"8000 idle/stopped"_qs);
    EXPECT_EQ(m_rig.recorders.last().calls(), (QStringList{u"open"_qs, u"close"_qs}));
}

TEST_F(MobileMicrophoneAudioSourceTest, DisposeIsFinalAndHappensOnce)
{
    m_rig.start();
    // Nothing is scripted to hold, so disposing completes without moving the clock.
    const Pending<bool> disposed(finished(m_rig.source->dispose()));
    ASSERT_TRUE(disposed.done());
    EXPECT_EQ(m_rig.log.last(), u"0 idle/disposed"_qs);
    EXPECT_TRUE(m_rig.healthEnded);
    EXPECT_TRUE(m_rig.packetsEnded);
    EXPECT_EQ(m_rig.recorders.last().calls(), (QStringList{u"open"_qs, u"start"_qs, u"stop"_qs, u"close"_qs}));

    // From here each call meets a disposed source: a second dispose completes, an environment
    // change does nothing to the recorder and a start fails with an error.
    const Pending<bool> again(finished(m_rig.source->dispose()));
    EXPECT_TRUE(again.done());
    m_rig.source->updateEnvironment(Environment::suspended);
    const Pending<Result<void>> started(m_rig.source->start());
    ASSERT_TRUE(started.done());
    EXPECT_EQ(failureText(started.value()), u"Bad state: Microphone audio source is disposed"_qs);
    bool ended = false;
    // A listener that comes after the end is told so at once, so it does not wait for packets that
    // cannot come.
    const auto late = m_rig.source->packets().listen({.onData = {}, .onError = {}, .onDone = [&] { ended = true; }});
    EXPECT_TRUE(ended);
    // Still the four calls from before, so the recorder was not stopped or closed twice.
    EXPECT_EQ(m_rig.recorders.last().calls().size(), 4);
}

TEST(MicrophoneBoundedWaitTest, WaitsAtMostTheLimitAndNeverPastTheDeadline)
{
    struct Row {
        const char* name;
        std::optional<qint64> deadlineMs;
        qint64 answerAtMs;
        QString outcome;
    };
    // The limit is exclusive: an answer at 2999 counts, one at 3000 is late. An earlier deadline
    // shortens the wait and the time in the message, and one already reached fails without
    // waiting, with a message of its own.
    const Row rows[] = {
        {"in time", std::nullopt, 2999, u"ok"_qs},
        {"late", std::nullopt, 3000, u"TimeoutException after 0:00:03.000000: Microphone open timed out"_qs},
        {"deadline before the limit", 1000, 2000,
         u"TimeoutException after 0:00:01.000000: Microphone open timed out"_qs},
        {"deadline passed", 0, 0, u"TimeoutException: Microphone open exceeded recovery deadline"_qs},
    };
    for (const Row& row : rows) {
        test::VirtualClock clock;
        Completer<Result<void>> operation;
        const Pending<Result<void>> waited(
            microphoneBoundedWait(&clock, operation, u"open"_qs, std::chrono::milliseconds(3000), row.deadlineMs));
        // Time moves before the answer is given, so a limit that falls on the same millisecond
        // wins.
        clock.advance(std::chrono::milliseconds(row.answerAtMs));
        operation.complete(Ok());
        // Goes past every limit in the rows, so a timer still running after the answer would fire
        // here. The first outcome has to stand.
        clock.advance(10s);
        ASSERT_TRUE(waited.done()) << row.name;
        EXPECT_EQ(failureText(waited.value()), row.outcome) << row.name;
    }
}

TEST(MobileMicrophoneTeardownTest, ARecorderAnsweringAfterTheAppsClockIsGoneLeavesTheStopWithoutTouchingIt)
{
    test::ScriptedAudioRecorders recorders;
    // Held by pointer so that the test can destroy it while the source is alive, which the rig's
    // member order would not allow.
    auto clock = std::make_unique<test::VirtualClock>();
    MobileMicrophoneAudioSource source(*clock, recorders.factory());
    const Pending<Result<void>> started(source.start());
    ASSERT_TRUE(started.done() && started.value().ok());
    // The recorder already exists, so it is scripted directly rather than through the group.
    recorders.last().script(RecorderStep::stop, RecorderAnswer::hold);
    const Pending<Result<void>> stopping(source.stop());
    // Makes sure the stop is really waiting on the recorder before the clock goes; otherwise the
    // rest would prove nothing.
    ASSERT_TRUE(recorders.last().isHeld(RecorderStep::stop));

    clock.reset();
    // Resumes the stop with no clock left. It has to finish from the recorder's answer alone,
    // without asking for the time or cancelling a timer on the destroyed clock.
    recorders.last().release(RecorderStep::stop);
    ASSERT_TRUE(stopping.done());
    EXPECT_TRUE(stopping.value().ok());
    EXPECT_FALSE(recorders.last().isRecording());
}

} // namespace
} // namespace vantoro
