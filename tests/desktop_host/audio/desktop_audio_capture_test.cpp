/*
 * Drives the capture through starts, stops, lost devices and changed defaults on a scripted sound
 * server and a virtual clock. A rig records the events the capture sends; tests compare their
 * order in a short outline and pick out frames and levels separately. Device changes need two
 * steps: the server reports the change, then the clock must pass the debounce time before the
 * capture follows. Opening and closing streams is asynchronous, so tests poll for the outcome
 * after moving the clock.
 */
#include "audio/desktop_audio_capture.h"
#include "platform/audio/desktop_audio_capture_channels.h"
#include "support/eventually.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "support/scripted_sound_server.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <functional>

namespace vantoro::host {
namespace {

using namespace std::chrono_literals;
using test::runTask;
using Source = DesktopAudioCaptureSource;

const QString kMonitor = u"speakers.monitor"_qs;
const QString kInput = u"microphone"_qs;
const DesktopAudioCaptureSources kBoth{Source::system, Source::microphone};

// 20 ms of a steady tone level at 16 kHz.
QList<float> buffer(float value = 0.25F)
{
    // 16000 samples a second for 0.02 s make 320.
    return QList<float>(320, value);
}

// The capture on a scripted server, with the events it sent.
struct CaptureRig {
    CaptureRig()
    {
        // The callback holds a pointer to this rig, so a rig has to stay where it was built.
        capture.setOnEvent([this](const QVariantMap& event) { events.push_back(event); });
    }

    // Empty means that the start succeeded, which is why the tests expect false from it.
    std::optional<desktop_audio::CaptureError> start(DesktopAudioCaptureSources sources = kBoth)
    {
        return runTask(capture.start(std::move(sources)));
    }

    // Events without frames and levels, as "type state-or-code source".
    QStringList outline() const
    {
        QStringList lines;
        for (const QVariantMap& event : events) {
            const QString type = event.value(u"type"_qs).toString();
            // Frames and levels come with every few buffers and would bury the status changes.
            if (type == u"audio_frame" || type == u"level")
                continue;
            // An event with a source concerns that source alone: "status recording microphone" is
            // about the microphone, "status recording" about the capture as a whole.
            QStringList parts{type, event.value(type == u"error" ? u"code"_qs : u"state"_qs).toString()};
            if (event.contains(u"source"_qs))
                parts << event.value(u"source"_qs).toString();
            lines << parts.join(u' ');
        }
        return lines;
    }

    // Keeps the order of arrival, so an index in the result can be compared with a frame's
    // sequence number.
    std::vector<QVariantMap> ofType(const QString& type, const QString& source) const
    {
        std::vector<QVariantMap> found;
        for (const QVariantMap& event : events) {
            if (event.value(u"type"_qs) == type && event.value(u"source"_qs) == source)
                found.push_back(event);
        }
        return found;
    }

    // Lets a device change settle and the capture follow it.
    void settle(const QStringList& until)
    {
        clock.advance(DesktopAudioCapture::kDeviceChangeDebounce);
        const auto followed = [&] {
            const QStringList all = outline();
            // The size check comes first, as a shorter outline would give a negative start for
            // mid().
            return all.size() >= until.size() && all.mid(all.size() - until.size()) == until;
        };
        EXPECT_TRUE(test::eventually(followed, 5s)) << outline().join(u", "_qs).toStdString();
    }

    test::VirtualClock clock;
    test::ScriptedSoundServer server;
    DesktopAudioCapture capture{server, clock};
    std::vector<QVariantMap> events;
};

// Inheriting the rig lets a test use its members directly. Table tests build a rig of their own
// for each row instead, so that no events or streams carry over.
class DesktopAudioCaptureTest : public ::testing::Test, protected CaptureRig { };

TEST_F(DesktopAudioCaptureTest, StartsAndStopsWithTheStatusEventsOfEachCase)
{
    struct Case {
        const char* name;
        std::function<void(CaptureRig&)> act;
        QStringList expected;
        // The devices whose streams are still open once the row has run.
        QStringList devicesLeft;
    };
    // The microphone reports its own recording status before the capture reports that it records;
    // the system source has no such line. A start while running first shows a stop, then the full
    // sequence again.
    const std::vector<Case> cases{
        {"both sources from idle",
         [](auto& t) { EXPECT_FALSE(t.start()); },
         {u"status stopped"_qs, u"status recording microphone"_qs, u"status recording"_qs},
         {kMonitor, kInput}},
        {"microphone only",
         [](auto& t) { EXPECT_FALSE(t.start({Source::microphone})); },
         {u"status stopped"_qs, u"status recording microphone"_qs, u"status recording"_qs},
         {kInput}},
        {"system only",
         [](auto& t) { EXPECT_FALSE(t.start({Source::system})); },
         {u"status stopped"_qs, u"status recording"_qs},
         {kMonitor}},
        {"a start while running",
         [](auto& t) {
             EXPECT_FALSE(t.start());
             EXPECT_FALSE(t.start());
         },
         {u"status stopped"_qs, u"status recording microphone"_qs, u"status recording"_qs, u"status stopped"_qs,
          u"status recording microphone"_qs, u"status recording"_qs},
         {kMonitor, kInput}},
        {"a stop while idle", [](auto& t) { runTask(t.capture.stop()); }, {u"status stopped"_qs}, {}},
        {"a stop while running",
         [](auto& t) {
             EXPECT_FALSE(t.start());
             runTask(t.capture.stop());
         },
         {u"status stopped"_qs, u"status recording microphone"_qs, u"status recording"_qs, u"status stopped"_qs},
         {}},
        {"the output goes",
         [](auto& t) {
             EXPECT_FALSE(t.start());
             // The output is taken from the server's state before its stream ends, so the capture
             // finds no other output to move to.
             t.server.current.outputMonitor.clear();
             t.server.endStreamOn(kMonitor);
             t.settle({u"status stopped"_qs});
         },
         {u"status stopped"_qs, u"status recording microphone"_qs, u"status recording"_qs,
          u"error desktop_audio_stream_stopped"_qs, u"status stopped"_qs},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureRig t;
        c.act(t);
        EXPECT_EQ(t.outline(), c.expected);
        QStringList left;
        // Streams are compared by device and sorted on both sides, since the order of opening does
        // not matter here.
        for (const auto& [id, device] : t.server.openStreams())
            left << device;
        left.sort();
        QStringList expectedLeft = c.devicesLeft;
        expectedLeft.sort();
        EXPECT_EQ(left, expectedLeft);
    }
}

TEST_F(DesktopAudioCaptureTest, AFailedStartLeavesNothingRecording)
{
    struct Case {
        const char* name;
        std::function<void(test::ScriptedSoundServer&)> arrange;
        DesktopAudioCaptureSources sources;
        QString code;
        QString message;
    };
    // With both sources asked for, losing one fails the whole start: there is no falling back to
    // the other. Where the server gives a reason, it is appended to the message.
    const std::vector<Case> cases{
        {"no sources", [](auto&) {}, {}, u"desktop_audio_no_sources"_qs, u"未选择可采集的音频来源。"_qs},
        {"no sound output", [](auto& s) { s.current.outputMonitor.clear(); }, kBoth, u"system_audio_no_display"_qs,
         u"未找到可用的系统声音输出，无法采集电脑系统声音。"_qs},
        {"no microphone",
         [](auto& s) { s.current.input.clear(); },
         {Source::microphone},
         u"microphone_device_missing"_qs,
         u"未检测到麦克风设备，请连接麦克风后重试。"_qs},
        {"no server", [](auto& s) { s.unreachableReason = u"Connection refused"_qs; }, kBoth,
         u"sound_server_unavailable"_qs, u"无法连接系统声音服务：Connection refused"_qs},
        {"the output's stream fails", [](auto& s) { s.failingDevices[kMonitor] = u"No such entity"_qs; }, kBoth,
         u"system_audio_start_failed"_qs, u"电脑系统声音采集启动失败：No such entity"_qs},
        {"the microphone's stream fails after the output's opened",
         [](auto& s) { s.failingDevices[kInput] = u"Access denied"_qs; }, kBoth, u"microphone_start_failed"_qs,
         u"麦克风采集启动失败：Access denied"_qs},
        {"the server gives the microphone's stream another format",
         [](auto& s) { s.otherFormatDevices.insert(kInput); }, kBoth, u"microphone_format_unavailable"_qs,
         u"无法读取麦克风输入格式。"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureRig t;
        c.arrange(t.server);
        const auto failed = t.start(c.sources);
        ASSERT_TRUE(failed);
        EXPECT_EQ(*failed, (desktop_audio::CaptureError{c.code, c.message}));
        // Matters most for the microphone rows with both sources, where the output's stream may
        // already be open and has to be closed again.
        EXPECT_TRUE(t.server.openStreams().empty());
        EXPECT_EQ(t.outline(), QStringList{u"status stopped"_qs});
        // A failed start sends no frames of what it had opened.
        t.server.play(kMonitor, buffer());
        // The one event is the stopped status checked above.
        EXPECT_EQ(t.events.size(), 1U);
    }
}

TEST_F(DesktopAudioCaptureTest, FramesAreNumberedPerSourceAndLevelsComeAtMostEveryHundredMilliseconds)
{
    ASSERT_FALSE(start());
    // 50 buffers of 20 ms make one second for each source.
    for (int tick = 0; tick < 50; ++tick) {
        server.play(kMonitor, buffer(0.5F));
        server.play(kInput, buffer(0.25F));
        clock.advance(20ms);
    }
    // Each source has its own numbering and its own level throttle; shared ones would leave gaps
    // in the sequence and fewer than ten levels.
    for (const QString& source : {u"system"_qs, u"microphone"_qs}) {
        SCOPED_TRACE(source.toStdString());
        const auto frames = ofType(u"audio_frame"_qs, source);
        ASSERT_EQ(frames.size(), 50U);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i].value(u"sequence"_qs).toLongLong(), static_cast<qint64>(i));
            EXPECT_EQ(frames[i].value(u"format"_qs), u"pcm_s16le_16k_mono"_qs);
            // 320 samples of two bytes each.
            EXPECT_EQ(frames[i].value(u"bytes"_qs).toByteArray().size(), 640);
        }
        const auto levels = ofType(u"level"_qs, source);
        // One second of buffers 20 ms apart: a level at 0, 100, … 900 ms.
        ASSERT_EQ(levels.size(), 10U);
        for (std::size_t i = 1; i < levels.size(); ++i)
            EXPECT_GE(levels[i].value(u"timestamp_ms"_qs).toLongLong()
                          - levels[i - 1].value(u"timestamp_ms"_qs).toLongLong(),
                      100);
    }
    // A constant signal has its own value as RMS and as peak, and 0.5 and 0.25 are exact in
    // binary, so no tolerance is needed.
    EXPECT_DOUBLE_EQ(ofType(u"level"_qs, u"system"_qs).front().value(u"rms"_qs).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(ofType(u"level"_qs, u"microphone"_qs).front().value(u"peak"_qs).toDouble(), 0.25);

    // Nothing follows a stop, not even buffers the server had already read.
    runTask(capture.stop());
    // Counted after the stop, so that its own status event is included.
    const std::size_t stopped = events.size();
    server.play(kInput, buffer());
    EXPECT_EQ(events.size(), stopped);
    EXPECT_EQ(outline().back(), u"status stopped"_qs);
}

TEST_F(DesktopAudioCaptureTest, AStopDuringAStartsSetUpRunsAfterIt)
{
    // Keeps the start waiting inside its first opening, so that the stop arrives in the middle of
    // it.
    server.holdOpenings = true;
    // The outer optional tells whether the start has returned, the inner one holds its error.
    // Hence `started` must become true while `*started` stays empty.
    std::optional<std::optional<desktop_audio::CaptureError>> started;
    bool stopped = false;
    // Named, so that the coroutines' captures outlive them.
    const auto startNow = [&]() -> QCoro::Task<void> { started = co_await capture.start(kBoth); };
    const auto stopNow = [&]() -> QCoro::Task<void> {
        co_await capture.stop();
        stopped = true;
    };
    // A QCoro task runs at once up to its first suspension, so the start is under way when the
    // stop is requested. Both tasks are kept in variables until they finish.
    auto starting = startNow();
    auto stopping = stopNow();
    // One opened device shows that the start is held at the first of its two streams.
    ASSERT_TRUE(test::eventually([&] { return server.openedDevices().size() == 1; }, 5s));
    EXPECT_FALSE(stopped);
    server.releaseOpenings();
    ASSERT_TRUE(test::eventually([&] { return started && stopped; }, 5s));
    EXPECT_FALSE(*started);
    // The stop's status comes after the complete start sequence: the stop waited and did not cut
    // the set-up short.
    EXPECT_EQ(outline(),
              (QStringList{u"status stopped"_qs, u"status recording microphone"_qs, u"status recording"_qs,
                           u"status stopped"_qs}));
    EXPECT_TRUE(server.openStreams().empty());
}

TEST_F(DesktopAudioCaptureTest, TheMicrophoneFollowsTheDefaultInput)
{
    ASSERT_FALSE(start());
    // Uses up sequence number 0 for the microphone, so the first frame from the headset has to be
    // number 1.
    server.play(kInput, buffer());

    // A new input: the microphone restarts there, its numbering going on.
    server.changeDevices({.outputMonitor = kMonitor, .input = u"headset"_qs});
    // The recording status comes twice after a restart; the last one carries the message checked
    // next, which the outline does not show.
    settle({u"status restarting microphone"_qs, u"status recording microphone"_qs, u"status recording microphone"_qs});
    EXPECT_EQ(events.back().value(u"message"_qs), u"麦克风已重新连接。"_qs);
    EXPECT_FALSE(server.streamOn(kInput));
    server.play(u"headset"_qs, buffer());
    EXPECT_EQ(ofType(u"audio_frame"_qs, u"microphone"_qs).back().value(u"sequence"_qs).toLongLong(), 1);

    // The input goes and only a monitor is left: the interviewer must not be sent as the candidate.
    server.current.input.clear();
    server.endStreamOn(u"headset"_qs);
    settle({u"status restarting microphone"_qs, u"error microphone_reconnect_failed microphone"_qs});
    EXPECT_EQ(events.back().value(u"message"_qs),
              u"麦克风设备变化后重新连接失败：未检测到麦克风设备，请连接麦克风后重试。"_qs);
    // The stream left is the output's. A lost microphone does not stop the system sound, whereas a
    // lost output stops the whole capture.
    EXPECT_EQ(server.openStreams().size(), 1U);

    // The next input that comes is taken up again; the output was never touched.
    server.changeDevices({.outputMonitor = kMonitor, .input = kInput});
    settle({u"status restarting microphone"_qs, u"status recording microphone"_qs, u"status recording microphone"_qs});
    // The list of opened devices keeps closed ones too, so a count of 1 proves that the output was
    // never reopened.
    EXPECT_EQ(server.openedDevices().count(kMonitor), 1);

    // An input that the server gives only in another format cannot be read.
    server.otherFormatDevices.insert(u"usb"_qs);
    server.changeDevices({.outputMonitor = kMonitor, .input = u"usb"_qs});
    settle({u"status restarting microphone"_qs, u"error microphone_reconnect_failed microphone"_qs});
    EXPECT_EQ(events.back().value(u"message"_qs), u"麦克风设备变化后重新连接失败：无法读取麦克风输入格式。"_qs);
}

TEST_F(DesktopAudioCaptureTest, TheSystemSoundFollowsANewOutputSilently)
{
    ASSERT_FALSE(start());
    server.play(kMonitor, buffer());
    // Taken before the change and compared afterwards: following a new output must add no status
    // or error.
    const QStringList before = outline();
    server.changeDevices({.outputMonitor = u"hdmi.monitor"_qs, .input = kInput});
    clock.advance(DesktopAudioCapture::kDeviceChangeDebounce);
    // With no status to wait for, the new stream itself is the sign that the change was followed,
    // so settle() cannot be used here.
    ASSERT_TRUE(test::eventually([&] { return server.streamOn(u"hdmi.monitor"_qs).has_value(); }, 5s));
    EXPECT_FALSE(server.streamOn(kMonitor));
    server.play(u"hdmi.monitor"_qs, buffer());
    EXPECT_EQ(outline(), before);
    // The first buffer was number 0, and the numbering goes on across the change of output.
    EXPECT_EQ(ofType(u"audio_frame"_qs, u"system"_qs).back().value(u"sequence"_qs).toLongLong(), 1);
}

TEST_F(DesktopAudioCaptureTest, DeviceChangesSettleBeforeTheCaptureFollowsAndAreIgnoredWhileIdle)
{
    // While idle no timer is started, yet the server's new default counts: the start below opens
    // the headset.
    server.changeDevices({.outputMonitor = kMonitor, .input = u"headset"_qs});
    EXPECT_EQ(clock.pendingTimers(), 0);

    ASSERT_FALSE(start());
    server.changeDevices({.outputMonitor = kMonitor, .input = u"usb"_qs});
    clock.advance(200ms);
    server.changeDevices({.outputMonitor = kMonitor, .input = u"dock"_qs});
    clock.advance(300ms);
    // 500 ms after the first change and 300 ms after the second, there are still only the two
    // streams opened by the start.
    EXPECT_EQ(server.openedDevices().size(), 2);
    settle({u"status restarting microphone"_qs, u"status recording microphone"_qs, u"status recording microphone"_qs});
    // The usb input was replaced while the change was still settling, so it is never opened; only
    // the last choice is.
    EXPECT_EQ(server.openedDevices(), (QStringList{kMonitor, u"headset"_qs, u"dock"_qs}));

    // A stop while a change settles leaves nothing to follow it.
    server.changeDevices({.outputMonitor = kMonitor, .input = u"usb"_qs});
    EXPECT_EQ(clock.pendingTimers(), 1);
    runTask(capture.stop());
    // A timer left running would make a stopped capture follow the device later on.
    EXPECT_EQ(clock.pendingTimers(), 0);
}

// The app hears why, and nothing is left half running.
TEST_F(DesktopAudioCaptureTest, TheCaptureStopsWithTheReasonWhenTheOutputOrTheServerGoes)
{
    // Each row takes something away from a running capture; the microphone's stream has to close
    // too, even where only the output is lost.
    struct Case {
        const char* name;
        std::function<void(test::ScriptedSoundServer&)> lose;
        QString message;
    };
    const std::vector<Case> cases{
        {"the last output goes",
         [](auto& s) {
             s.current.outputMonitor.clear();
             s.endStreamOn(kMonitor);
         },
         u"声音采集已停止：没有可用的声音输出设备。"_qs},
        {"the server goes",
         [](auto& s) {
             // The reason is set before the streams end, so that it is there when the capture asks
             // the server again; it then appears in the message.
             s.unreachableReason = u"Connection terminated"_qs;
             s.endStreamOn(kInput);
             s.endStreamOn(kMonitor);
         },
         u"声音采集已停止：Connection terminated"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureRig t;
        ASSERT_FALSE(t.start());
        c.lose(t.server);
        t.settle({u"error desktop_audio_stream_stopped"_qs, u"status stopped"_qs});
        // The error is the last event but one, as the stopped status follows it. The app thus has
        // the reason before it learns that the capture ended.
        EXPECT_EQ(t.events.at(t.events.size() - 2).value(u"message"_qs), c.message);
        // No source is named, because the error ends the capture as a whole.
        EXPECT_FALSE(t.events.at(t.events.size() - 2).contains(u"source"_qs));
        EXPECT_TRUE(t.server.openStreams().empty());
    }
}

TEST_F(DesktopAudioCaptureTest, PermissionsHoldAMicrophoneOnlyWhereTheServerNamesARealInput)
{
    using namespace desktop_audio_capture;
    // Asks afresh each time, so every check reflects the server's state at that moment.
    const auto status = [&] { return runTask(capture.permissionStatus()); };
    const QVariantMap granted{{u"screen_capture_granted"_qs, true},
                              {u"microphone_granted"_qs, true},
                              {u"microphone_device_present"_qs, true}};
    EXPECT_EQ(status(), granted);
    const QVariantMap noMicrophone{{u"screen_capture_granted"_qs, true},
                                   {u"microphone_granted"_qs, false},
                                   {u"microphone_device_present"_qs, false}};
    // Without an input both microphone values turn false, while the screen capture value stays
    // true.
    server.current.input.clear();
    EXPECT_EQ(status(), noMicrophone);
    server.current.input = kInput;
    // The input is back, but a server that cannot be reached cannot name it. The answer is the
    // same as without a microphone, not an error.
    server.unreachableReason = u"Connection refused"_qs;
    EXPECT_EQ(status(), noMicrophone);
}

} // namespace
} // namespace vantoro::host
