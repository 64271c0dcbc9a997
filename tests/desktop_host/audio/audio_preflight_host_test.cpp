// The app's audio check against the host's capture on the private sound server: a tone on the
// speakers and one at the microphone are each detected on their own, and the check leaves no
// record stream behind.

#include "audio/desktop_audio_capture.h"
#include "audio/desktop_audio_channel.h"
#include "os/pulse_sound_server.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/channels/local_messenger_pair.h"
#include "support/eventually.h"
#include "support/run_task.h"
#include "support/sound_desk.h"
#include "ui/interview/copilot_audio_preflight.h"
#include "utils/clock.h"

#include <gtest/gtest.h>

namespace vantoro::host {
namespace {

using namespace std::chrono_literals;
using test::SoundDesk;

// Wires the app's check to the host's capture through an in-process channel pair, against a
// running sound server. Members are built in this order and destroyed in reverse, so each outlives
// those declared after it that refer to it: the sound server and clock outlive the capture, and
// the channels outlive both of their users.
class AudioPreflightHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VANTORO_REQUIRE_SOUND_SERVER();
        desk.restoreLayout();
    }

    SoundDesk desk;
    SystemClock clock;
    PulseSoundServer soundServer;
    DesktopAudioCapture capture{soundServer, clock};
    LocalMessengerPair channels;
    DesktopAudioChannel channel{channels.hostSide(), capture};
    CopilotAudioPreflight preflight{std::make_shared<ChannelDesktopAudioCaptureClient>(channels.appSide(), clock),
                                    [] { return InterviewCaptureMode::advanced; }};
};

TEST_F(AudioPreflightHostTest, DetectsTheSpeakersAndTheMicrophoneEachOnItsOwn)
{
    const Result<void> started = test::runTask(preflight.start());
    ASSERT_TRUE(started.ok()) << started.failure()->toString().toStdString();
    ASSERT_TRUE(preflight.isRunning());
    // One record stream for the speakers and one for the microphone.
    ASSERT_EQ(desk.recordStreamCount(), 2);

    const auto speakers = desk.play(desk.tone(440, 1.0), QString::fromUtf16(SoundDesk::kSpeakers));
    ASSERT_TRUE(test::eventually([&] { return preflight.systemAudioDetected(); }, 10s))
        << preflight.message().toStdString();
    // Waits for the tone to end before looking at the microphone, so that the whole of it had its
    // chance to be picked up there by mistake.
    ASSERT_TRUE(test::eventually([&] { return speakers->state() == QProcess::NotRunning; }));
    EXPECT_FALSE(preflight.microphoneAudioDetected());
    EXPECT_FALSE(preflight.detectionComplete());

    const auto microphone = desk.play(desk.tone(1000, 1.0), QString::fromUtf16(SoundDesk::kMicrophoneFeed));
    // The speakers were detected above and stay so; the microphone is what completes the check.
    ASSERT_TRUE(test::eventually([&] { return preflight.detectionComplete(); }, 10s))
        << preflight.message().toStdString();
    EXPECT_TRUE(test::eventually([&] { return microphone->state() == QProcess::NotRunning; }));
    EXPECT_TRUE(preflight.message().isEmpty()) << preflight.message().toStdString();

    test::runTask(preflight.stop());
    EXPECT_FALSE(preflight.isRunning());
    // Polled instead of read once, as the server may still list a stream briefly after the stop.
    EXPECT_TRUE(test::eventually([&] { return desk.recordStreamCount() == 0; }, 5s));
}

} // namespace
} // namespace vantoro::host
