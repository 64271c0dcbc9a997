/*
 * Drives the host's capture against a real sound server and checks the events it emits. The
 * fixture resets the device layout, builds a fresh capture for each test and stores its events in
 * order of arrival; helpers turn that list into short status lines, per-source events or joined
 * samples. Tests play tones or change devices from outside, then wait for the capture to react.
 * Several clear the event list after the start, so that what they check comes from the step under
 * test.
 */
#include "audio/desktop_audio_capture.h"
#include "os/pulse_sound_server.h"
#include "support/eventually.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "support/sound_desk.h"
#include "support/tone.h"
#include "utils/clock.h"

#include <gtest/gtest.h>

namespace vantoro::host {
namespace {

using namespace std::chrono_literals;
using test::runTask;
using test::SoundDesk;
using Source = DesktopAudioCaptureSource;

// The constant must end in a null character, since no length is passed.
QString text(const char16_t* constant)
{
    return QString::fromUtf16(constant);
}

// The real capture on the private sound server that scripts/test starts.
class PulseCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VANTORO_REQUIRE_SOUND_SERVER();
        desk.restoreLayout();
        // Built only after the layout is restored, so that it starts from known default devices.
        // The callback is set before a test can call start, so the start's own events are recorded
        // too.
        capture.emplace(server, clock);
        capture->setOnEvent([this](const QVariantMap& event) { events.push_back(event); });
    }

    void TearDown() override
    {
        // Empty when SetUp ended before the capture was built. Otherwise it is stopped and
        // destroyed here, while the event list its callback writes to still exists; that list is
        // declared later and would be destroyed first.
        if (capture) {
            runTask(capture->stop());
            capture.reset();
        }
        // Tests change default devices and unload modules, so the layout is put back, provided the
        // server still answers.
        if (SoundDesk::serverAnswers())
            desk.restoreLayout();
    }

    // Gives one line per status or error event: the type, then the state or code, then the source.
    // An event without a source leaves a trailing space, as in "status stopped ", and expected
    // strings must include it. Frames and levels are left out.
    QStringList outline() const
    {
        QStringList lines;
        for (const QVariantMap& event : events) {
            const QString type = event.value(u"type"_qs).toString();
            if (type == u"status" || type == u"error")
                lines << type + u' ' + event.value(type == u"error" ? u"code"_qs : u"state"_qs).toString() + u' '
                        + event.value(u"source"_qs).toString();
        }
        return lines;
    }

    bool heard(const QString& line) const { return outline().contains(line); }

    // Returns copies in arrival order, so a result stays fixed while later events are added to the
    // list.
    std::vector<QVariantMap> ofType(const QString& type, const QString& source) const
    {
        std::vector<QVariantMap> found;
        for (const QVariantMap& event : events) {
            if (event.value(u"type"_qs) == type && event.value(u"source"_qs) == source)
                found.push_back(event);
        }
        return found;
    }

    std::vector<double> audioOf(const QString& source) const
    {
        std::vector<double> samples;
        for (const QVariantMap& frame : ofType(u"audio_frame"_qs, source)) {
            const std::vector<double> more = test::pcm16Samples(frame.value(u"bytes"_qs).toByteArray());
            samples.insert(samples.end(), more.begin(), more.end());
        }
        return samples;
    }

    SoundDesk desk;
    SystemClock clock;
    PulseSoundServer server;
    std::optional<DesktopAudioCapture> capture;
    std::vector<QVariantMap> events;
};

TEST_F(PulseCaptureTest, EachSourceCarriesItsOwnToneAt16kHzInNumberedFrames)
{
    // A value that tests true here means that the start failed.
    ASSERT_FALSE(runTask(capture->start({Source::system, Source::microphone})));
    ASSERT_EQ(desk.recordStreamCount(), 2);
    // Frames may already have arrived and are dropped with the start's statuses, so the first
    // remaining sequence number need not be 0.
    events.clear();

    const auto speakers = desk.play(desk.tone(440, 1.0), text(SoundDesk::kSpeakers));
    const auto microphone = desk.play(desk.tone(1000, 1.0), text(SoundDesk::kMicrophoneFeed));
    // The second wait asks for more than 20000 samples per source, which is 1.25 s at 16 kHz and
    // so longer than the 16000 samples of a one-second tone.
    ASSERT_TRUE(test::eventually(
        [&] { return speakers->state() == QProcess::NotRunning && microphone->state() == QProcess::NotRunning; }));
    // What the server still holds arrives within a few buffers.
    ASSERT_TRUE(test::eventually(
        [&] { return audioOf(u"microphone"_qs).size() > 20000 && audioOf(u"system"_qs).size() > 20000; }));

    const std::vector<double> system = audioOf(u"system"_qs);
    const std::vector<double> voice = audioOf(u"microphone"_qs);
    EXPECT_GT(test::toneStrength(system, 440), 20 * test::toneStrength(system, 1000));
    EXPECT_GT(test::toneStrength(voice, 1000), 20 * test::toneStrength(voice, 440));

    for (const QString& source : {u"system"_qs, u"microphone"_qs}) {
        SCOPED_TRACE(source.toStdString());
        const auto frames = ofType(u"audio_frame"_qs, source);
        // Numbering is checked per source from the first frame kept: 5, 6, 7 passes and 5, 7
        // fails. Reading the front is valid because the sample wait above needed frames from both
        // sources.
        qint64 expected = frames.front().value(u"sequence"_qs).toLongLong();
        for (const QVariantMap& frame : frames)
            EXPECT_EQ(frame.value(u"sequence"_qs).toLongLong(), expected++);
        const auto levels = ofType(u"level"_qs, source);
        ASSERT_FALSE(levels.empty());
        // Levels of one source must be at least 100 ms apart: stamps of 1000 and 1100 pass, 1000
        // and 1099 fail.
        for (std::size_t i = 1; i < levels.size(); ++i)
            EXPECT_GE(levels[i].value(u"timestamp_ms"_qs).toLongLong()
                          - levels[i - 1].value(u"timestamp_ms"_qs).toLongLong(),
                      100);
    }

    runTask(capture->stop());
    // Read once without polling, so the streams must be gone by the time the stop has finished.
    EXPECT_EQ(desk.recordStreamCount(), 0);
    EXPECT_EQ(outline().back(), u"status stopped "_qs);
}

TEST_F(PulseCaptureTest, FramesHoldAtLeast20msAndTheLastOnesComeBeforeStopped)
{
    ASSERT_FALSE(runTask(capture->start({Source::system, Source::microphone})));
    events.clear();
    const auto speakers = desk.play(desk.tone(440, 1.0), text(SoundDesk::kSpeakers));
    const auto microphone = desk.play(desk.tone(1000, 1.0), text(SoundDesk::kMicrophoneFeed));
    ASSERT_TRUE(test::eventually([&] {
        return ofType(u"audio_frame"_qs, u"system"_qs).size() > 10
            && ofType(u"audio_frame"_qs, u"microphone"_qs).size() > 10;
    }));
    ASSERT_TRUE(test::eventually(
        [&] { return speakers->state() == QProcess::NotRunning && microphone->state() == QProcess::NotRunning; }));
    runTask(capture->stop());

    ASSERT_FALSE(events.empty());
    // With the stopped status as the very last event, the frames sent while the streams closed
    // must have come before it.
    EXPECT_EQ(events.back().value(u"type"_qs), u"status"_qs) << "something came after the stop";
    EXPECT_EQ(events.back().value(u"state"_qs), u"stopped"_qs);
    for (const QString& source : {u"system"_qs, u"microphone"_qs}) {
        SCOPED_TRACE(source.toStdString());
        // The bound i + 1 < size leaves out the last frame and also holds for an empty list, where
        // size - 1 would wrap around.
        const auto frames = ofType(u"audio_frame"_qs, source);
        // 20 ms of 16-bit samples at 16 kHz; only the last, sent as the stream closed, may be shorter.
        for (std::size_t i = 0; i + 1 < frames.size(); ++i)
            EXPECT_GE(frames[i].value(u"bytes"_qs).toByteArray().size(), 640) << "frame " << i;
    }
}

TEST_F(PulseCaptureTest, TheMicrophoneFollowsTheDefaultSourceButNeverOntoAMonitor)
{
    ASSERT_FALSE(runTask(capture->start({Source::microphone})));
    ASSERT_EQ(desk.recordedSource(), text(SoundDesk::kMicrophone));
    events.clear();

    // A monitor source carries what a sink plays, so recording it would pass speaker sound off as
    // the microphone. The capture has to give up its stream and report an error instead.
    desk.pactl({u"set-default-source"_qs, text(SoundDesk::kSpeakers) + u".monitor"_qs});
    ASSERT_TRUE(test::eventually([&] { return heard(u"error microphone_reconnect_failed microphone"_qs); }, 10s))
        << outline().join(u", "_qs).toStdString();
    EXPECT_EQ(desk.recordStreamCount(), 0);

    desk.pactl({u"set-default-source"_qs, text(SoundDesk::kMicrophone)});
    // Counts both recording lines since the clear after the start; the start's own line is no
    // longer in the list.
    ASSERT_TRUE(test::eventually([&] { return outline().count(u"status recording microphone"_qs) == 2; }, 10s))
        << outline().join(u", "_qs).toStdString();
    EXPECT_EQ(desk.recordedSource(), text(SoundDesk::kMicrophone));
    // Without this the next wait would be met at once by the error left from the first switch.
    events.clear();

    // The microphone goes; the server falls back to a monitor, which is no microphone.
    desk.unloadDeviceModule(text(SoundDesk::kMicrophone));
    ASSERT_TRUE(test::eventually([&] { return heard(u"error microphone_reconnect_failed microphone"_qs); }, 10s))
        << outline().join(u", "_qs).toStdString();
    EXPECT_EQ(desk.recordStreamCount(), 0);
    // The restart is announced before the failure is reported.
    EXPECT_EQ(outline().front(), u"status restarting microphone"_qs);
}

TEST_F(PulseCaptureTest, TheSystemSoundFollowsANewOutputAndStopsWhenNoneIsLeft)
{
    ASSERT_FALSE(runTask(capture->start({Source::system})));
    events.clear();

    // The spare sink must exist before it can become the default.
    desk.pactl({u"load-module"_qs, u"module-null-sink"_qs, u"sink_name=vantoro_spare"_qs});
    desk.pactl({u"set-default-sink"_qs, u"vantoro_spare"_qs});
    ASSERT_TRUE(test::eventually([&] { return desk.recordedSource() == u"vantoro_spare.monitor"; }, 10s));
    // A baseline taken once the stream has moved; at least six further frames then show that sound
    // still flows from the new output.
    const std::size_t before = ofType(u"audio_frame"_qs, u"system"_qs).size();
    ASSERT_TRUE(test::eventually([&] { return ofType(u"audio_frame"_qs, u"system"_qs).size() > before + 5; }));
    // The move itself must be silent: no status, no error, and sequence numbers that run on
    // without a gap across it.
    EXPECT_TRUE(outline().isEmpty()) << outline().join(u", "_qs).toStdString();
    const auto frames = ofType(u"audio_frame"_qs, u"system"_qs);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].value(u"sequence"_qs).toLongLong(), frames[i - 1].value(u"sequence"_qs).toLongLong() + 1);

    // The microphone feed is a sink too, so it has to go along with the spare and the speakers
    // before no output is left.
    for (const QString& sink : {u"vantoro_spare"_qs, text(SoundDesk::kSpeakers), text(SoundDesk::kMicrophoneFeed)})
        desk.unloadDeviceModule(sink);
    ASSERT_TRUE(test::eventually([&] { return heard(u"status stopped "_qs); }, 10s))
        << outline().join(u", "_qs).toStdString();
    // The error comes first and the stopped status second, both without a source because the whole
    // capture ends.
    EXPECT_EQ(outline(), (QStringList{u"error desktop_audio_stream_stopped "_qs, u"status stopped "_qs}));
    EXPECT_EQ(desk.recordStreamCount(), 0);
}

TEST_F(PulseCaptureTest, AStopDuringAStartsSetUpLeavesNoRecordStream)
{
    bool stopped = false;
    // Both lambdas are named locals because their coroutines read the captures from the closure
    // after resuming; a temporary closure would be gone by then.
    const auto stopNow = [&]() -> QCoro::Task<void> {
        co_await capture->stop();
        stopped = true;
    };
    const auto startNow = [&]() -> QCoro::Task<void> {
        const DesktopAudioCaptureSources both{Source::system, Source::microphone};
        static_cast<void>(co_await capture->start(both));
    };
    // A QCoro task runs at once up to its first suspension, so the start is under way before the
    // stop is called. Swapping the two lines would test a different case.
    auto starting = startNow();
    auto stopping = stopNow();
    ASSERT_TRUE(test::eventually([&] { return stopped; }));
    // The exact list fixes the order: the start still reports its recording lines, and the stop
    // has the last word. The flag is set only after the stop was awaited, so the list is complete
    // when compared.
    EXPECT_EQ(outline(),
              (QStringList{u"status stopped "_qs, u"status recording microphone"_qs, u"status recording "_qs,
                           u"status stopped "_qs}));
    EXPECT_EQ(desk.recordStreamCount(), 0);
}

TEST_F(PulseCaptureTest, PermissionsFollowTheDefaultSource)
{
    // Permissions can be read without a start; the restored layout has a real microphone as its
    // default source.
    EXPECT_EQ(runTask(capture->permissionStatus()).value(u"microphone_device_present"_qs), true);
    desk.pactl({u"set-default-source"_qs, text(SoundDesk::kSpeakers) + u".monitor"_qs});
    const QVariantMap status = runTask(capture->permissionStatus());
    // A monitor as the default counts as no microphone at all, so both flags turn false, while the
    // screen capture flag does not depend on it.
    EXPECT_EQ(status.value(u"microphone_granted"_qs), false);
    EXPECT_EQ(status.value(u"microphone_device_present"_qs), false);
    EXPECT_EQ(status.value(u"screen_capture_granted"_qs), true);
}

} // namespace
} // namespace vantoro::host
