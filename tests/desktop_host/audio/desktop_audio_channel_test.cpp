/*
 * Checks the path between the app's audio client and the host's capture, with a scripted sound
 * server and a virtual clock in place of the real ones. One group feeds argument values straight
 * to the source parser. The other joins client and host channel through an in-process messenger
 * pair: a call goes from the app side to the capture, and replies and audio events come back the
 * same way. The cases cover a recording from permission to stop, a start that fails for want of a
 * microphone, and a method the host does not handle.
 */
#include "audio/desktop_audio_capture.h"
#include "audio/desktop_audio_channel.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/audio/desktop_audio_capture_channels.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/platform_exception.h"
#include "support/eventually.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "support/scripted_sound_server.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

namespace vantoro::host {
namespace {

using namespace std::chrono_literals;
using Source = DesktopAudioCaptureSource;
using test::runTask;

TEST(DesktopAudioChannelTest, ParsesTheSourcesACallNames)
{
    struct Case {
        const char* name;
        QVariant arguments;
        DesktopAudioCaptureSources expected;
    };
    const DesktopAudioCaptureSources both{Source::system, Source::microphone};
    const auto sources = [](QVariant list) { return QVariant(QVariantMap{{u"sources"_qs, list}}); };
    // Anything that yields no usable source falls back to both, and one non-text entry spoils the
    // whole list. An unknown name beside a known one is only dropped, so microphone plus camera
    // gives the microphone alone.
    const std::vector<Case> cases{
        {"no arguments", QVariant(), both},
        {"not a map", QVariant(u"microphone"_qs), both},
        {"no sources entry", QVariant(QVariantMap{{u"other"_qs, 1}}), both},
        {"sources not a list", sources(u"microphone"_qs), both},
        {"a list with a non-text entry", sources(QVariantList{u"microphone"_qs, 3}), both},
        {"only unknown names", sources(QVariantList{u"camera"_qs}), both},
        {"an empty list", sources(QVariantList{}), both},
        {"the microphone and an unknown name",
         sources(QVariantList{u"microphone"_qs, u"camera"_qs}),
         {Source::microphone}},
        {"the system twice", sources(QVariantList{u"system"_qs, u"system"_qs}), {Source::system}},
        {"both", sources(QVariantList{u"microphone"_qs, u"system"_qs}), both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DesktopAudioChannel::parseSources(c.arguments), c.expected);
    }
}

// The app's own capture client on one side, the host's channel and capture on the other.
class DesktopAudioChannelSessionTest : public ::testing::Test {
protected:
    // Members are built top to bottom and destroyed in reverse, so the clock, messenger pair and
    // server exist before the objects made from them and outlast them.
    test::VirtualClock m_clock;
    LocalMessengerPair m_pair;
    test::ScriptedSoundServer m_server;
    DesktopAudioCapture m_capture{m_server, m_clock};
    DesktopAudioChannel m_channel{m_pair.hostSide(), m_capture};
    ChannelDesktopAudioCaptureClient m_client{m_pair.appSide(), m_clock};
};

TEST_F(DesktopAudioChannelSessionTest, TheAppsClientRecordsThroughTheChannel)
{
    // Declared before the subscription whose callback writes to it, so it is destroyed after it.
    // Listening begins before the start so that early events are kept too.
    std::vector<DesktopAudioCaptureEvent> heard;
    const StreamSubscription listening
        = m_client.events().listen({.onData = [&](const DesktopAudioCaptureEvent& event) { heard.push_back(event); },
                                    .onError = {},
                                    .onDone = {}});

    const Result<DesktopAudioCapturePermissionStatus> permissions = runTask(m_client.requestPermissions());
    ASSERT_TRUE(permissions.ok());
    EXPECT_TRUE(permissions.value().microphoneGranted);
    EXPECT_TRUE(permissions.value().microphoneDevicePresent);

    ASSERT_TRUE(runTask(m_client.start({Source::microphone})).ok());
    // 320 samples are 20 ms at 16 kHz. The floats reach the client as 16-bit samples, which gives
    // the 320 × 2 = 640 bytes checked below.
    m_server.play(u"microphone"_qs, QList<float>(320, 0.5F));
    const auto frameHeard = [&] {
        return std::ranges::any_of(heard,
                                   [](const auto& e) { return std::holds_alternative<DesktopAudioFrameEvent>(e); });
    };
    ASSERT_TRUE(test::eventually(frameHeard, 5s));
    // The wait above has proved that a frame is present, so the iterator can be dereferenced.
    // Other event kinds may come before it and are skipped.
    const auto frame
        = std::ranges::find_if(heard, [](const auto& e) { return std::holds_alternative<DesktopAudioFrameEvent>(e); });
    EXPECT_EQ(std::get<DesktopAudioFrameEvent>(*frame).source, Source::microphone);
    EXPECT_EQ(std::get<DesktopAudioFrameEvent>(*frame).sequence, 0);
    EXPECT_EQ(std::get<DesktopAudioFrameEvent>(*frame).bytes.size(), 640);
    // Exact equality works because the test does not advance the virtual clock between the frame
    // and this check.
    EXPECT_EQ(std::get<DesktopAudioFrameEvent>(*frame).timestamp, m_clock.now());

    ASSERT_TRUE(runTask(m_client.stop()).ok());
    EXPECT_TRUE(m_server.openStreams().empty());
}

TEST_F(DesktopAudioChannelSessionTest, AFailedStartIsTheStartFailedReplyWithTheReasonAsItsMessage)
{
    // With no current input on the server, the permission check reports no microphone and the
    // start that follows fails.
    m_server.current.input.clear();
    const Result<DesktopAudioCapturePermissionStatus> permissions = runTask(m_client.checkPermissions());
    ASSERT_TRUE(permissions.ok());
    EXPECT_FALSE(permissions.value().microphoneGranted);
    EXPECT_FALSE(permissions.value().microphoneDevicePresent);

    const Result<void> started = runTask(m_client.start());
    ASSERT_TRUE(started.error());
    // The pointer form of the cast gives null for another failure type, so the assertion can print
    // what really came back.
    const auto* failure = dynamic_cast<const PlatformException*>(started.failure().get());
    ASSERT_NE(failure, nullptr) << started.failure()->toString().toStdString();
    EXPECT_EQ(failure->code(), u"desktop_audio_start_failed"_qs);
    EXPECT_EQ(failure->message(), u"未检测到麦克风设备，请连接麦克风后重试。"_qs);
    EXPECT_FALSE(failure->details().isValid());
}

TEST_F(DesktopAudioChannelSessionTest, AnUnknownMethodIsNotImplemented)
{
    // A bare channel under the same name lets the test send a method name of its own choosing,
    // bypassing the client.
    const MethodChannel channel(QString::fromUtf16(desktop_audio_capture::kMethodChannel), m_pair.appSide());
    const Result<QVariant> answered = runTask(channel.invokeMethod(u"openScreenCaptureSettings"_qs));
    ASSERT_TRUE(answered.error());
    EXPECT_NE(dynamic_cast<const MissingPluginException*>(answered.failure().get()), nullptr)
        << answered.failure()->toString().toStdString();
}

} // namespace
} // namespace vantoro::host
