// Whole sessions over loopback sockets: capture in, frames out, messages back, a bounded close.

#include "application/pc_relay/desktop_pc_relay_service.h"
#include "data/services/interview_audio/interview_audio_frame_codec.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/audio/macos_desktop_audio_source.h"
#include "platform/pc_relay/pc_relay_certificate_store.h"
#include "platform/screenshot/channel_desktop_screenshot_client.h"
#include "session_rig.h"
#include "support/printers.h"
#include "support/run_task.h"

#include <QTemporaryDir>

#include <QtEndian>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Mode = InterviewCopilotSessionMode;
using Outcome = InterviewSessionStartOutcome;
using test::outcomeText;
using test::RequestOptions;
using test::SessionRig;

// The sequence number is four bytes in big-endian order at offset 8, so the frame must be at least
// 12 bytes long.
quint32 sequenceOf(const QByteArray& frame)
{
    return qFromBigEndian<quint32>(frame.constData() + 8);
}

// One packet of a single repeated byte, so a test can tell packets apart by content. At 16 kHz,
// 16-bit mono, the default 640 bytes are 320 samples, 20 ms of sound.
QByteArray pcm(char fill, int length = 640)
{
    return QByteArray(length, fill);
}

TEST(InterviewSessionEndToEndTest, DesktopCaptureIsFramedAndTheSessionClosesCleanly)
{
    SessionRig rig(SessionRig::Desktop::host);
    const auto started = rig.start(test::sessionRequest({.mode = Mode::doubleStream}));
    ASSERT_EQ(outcomeText(started), u"started ok"_qs);
    EXPECT_EQ(rig.coordinator->lifecycleState(), InterviewSessionLifecycleState::running);
    EXPECT_EQ(rig.log, (QStringList{u"recording:true"_qs, u"started"_qs, u"state"_qs}));
    EXPECT_EQ(rig.host.methodsCalled().last(), u"start"_qs);

    // The settings go first, then the first diagnostics.
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.server().receivedTexts().size() == 3; }));
    EXPECT_EQ(rig.settingsReceived(), (QStringList{u"model_tier=speed"_qs, u"knowledge_base=true"_qs}));
    EXPECT_EQ(rig.diagnosticsReceived(), 1);

    rig.host.sendFrame(u"system"_qs, pcm('s'), 0);
    rig.host.sendFrame(u"microphone"_qs, pcm('m'), 0);
    // Sockets run in real time while timers wait for the rig's clock, so arrivals are awaited by
    // condition and timed events by advancing the clock.
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.server().receivedBinaries().size() == 2; }));
    const auto& frames = rig.server().receivedBinaries();
    EXPECT_EQ(frames[0].left(4), QByteArray("IAF1"));
    // Numbers run across both sources in the order sent: the system packet takes 0 and the
    // microphone packet 1.
    EXPECT_EQ(sequenceOf(frames[0]), 0u);
    EXPECT_EQ(sequenceOf(frames[1]), 1u);
    EXPECT_EQ(frames[1].mid(InterviewAudioFrameCodec::kHeaderLength), pcm('m'));

    rig.server().sendText(uR"({"code":0,"msg":"ok","data":{"id":"m1","question":"Why us?"}})"_qs);
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.log.contains(u"message:m1"_qs); }));

    // Ten seconds on the rig's clock bring the second diagnostics, taken after both frames went
    // out.
    rig.clock().advance(10s);
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.diagnosticsReceived() == 2; }));
    const auto& latest = rig.snapshots.last();
    // Audio frames alone are counted: settings and diagnostics texts went to the same server and
    // the count is still 2. Bytes include the headers, so each 640-byte packet adds its header
    // length.
    EXPECT_EQ(latest.wsSendCount, 2);
    EXPECT_EQ(latest.wsSendBytesTotal, 2 * (640 + InterviewAudioFrameCodec::kHeaderLength));
    EXPECT_TRUE(latest.serverConnected);

    rig.log.clear();
    rig.close(true);
    EXPECT_EQ(rig.coordinator->lifecycleState(), InterviewSessionLifecycleState::idle);
    EXPECT_FALSE(rig.coordinator->isConnected());
    EXPECT_EQ(rig.log, (QStringList{u"closing"_qs, u"recording:false"_qs, u"state"_qs}));
    EXPECT_EQ(rig.host.methodsCalled().last(), u"stop"_qs);
    // The server learns of the close through its own socket events, possibly after close() has
    // returned, so it is waited for.
    EXPECT_TRUE(SessionRig::waitFor([&] { return rig.server().closedConnections() == 1; }));
}

TEST(InterviewSessionEndToEndTest, SingleStreamSendsTheSamePacketsPlain)
{
    SessionRig rig(SessionRig::Desktop::host);
    ASSERT_EQ(outcomeText(rig.start(test::sessionRequest({.mode = Mode::singleStream}))), u"started ok"_qs);
    rig.host.sendFrame(u"system"_qs, pcm('a'), 0);
    rig.host.sendFrame(u"system"_qs, pcm('b'), 1);
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.server().receivedBinaries().size() == 2; }));
    // Whole packets are compared, so a header or a number added in this mode would fail the test.
    EXPECT_EQ(rig.server().receivedBinaries(), (QList<QByteArray>{pcm('a'), pcm('b')}));
}

TEST(InterviewSessionEndToEndTest, ThePhoneMicrophoneSendsWavPacketsAndFlushesThemOnClose)
{
    SessionRig rig(SessionRig::Desktop::none);
    const auto request
        = test::sessionRequest({.mode = Mode::singleStream, .useDesktopAudio = false, .startMicrophoneCapture = true});
    ASSERT_EQ(outcomeText(rig.start(request)), u"started ok"_qs);
    ASSERT_EQ(rig.recorders.count(), 1);

    rig.recorders.last().deliver(pcm('1', 3200));
    rig.clock().advance(200ms);
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.server().receivedBinaries().size() == 1; }));
    EXPECT_EQ(rig.server().receivedBinaries()[0].left(4), QByteArray("RIFF"));

    // Audio still buffered when the user ends the session reaches the server first.
    rig.recorders.last().deliver(pcm('2', 3200));
    // The clock is not advanced after the second delivery, so its packet must come from the close
    // itself, which flushes the buffer before it shuts the socket.
    rig.close(true);
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.server().receivedBinaries().size() == 2; }));
    EXPECT_TRUE(rig.server().receivedBinaries()[1].endsWith(pcm('2', 3200)));
    EXPECT_EQ(rig.coordinator->lifecycleState(), InterviewSessionLifecycleState::idle);
}

TEST(InterviewSessionEndToEndTest, RelayedDesktopAudioIsFramedUntilTheRelayDrops)
{
    SessionRig rig(SessionRig::Desktop::none);
    const auto request = test::sessionRequest({.mode = Mode::doubleStream,
                                               .useDesktopAudio = false,
                                               .relayPort = rig.relayServer.baseUrl().port()});
    ASSERT_EQ(outcomeText(rig.start(request)), u"started ok"_qs);
    ASSERT_EQ(rig.relays.count(), 1);
    // No recording event appears, as this side captures nothing itself; the audio comes in over
    // the relay.
    EXPECT_EQ(rig.log, (QStringList{u"started"_qs, u"state"_qs}));

    rig.relayServer.sendBinary(pcm('r'));
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.server().receivedBinaries().size() == 1; }));
    EXPECT_EQ(sequenceOf(rig.server().receivedBinaries()[0]), 0u);
    EXPECT_TRUE(rig.server().receivedBinaries()[0].endsWith(pcm('r')));

    rig.relayServer.disconnectClients();
    // The loss arrives as a socket event and what follows may wait on timers, so the clock moves
    // in 100 ms steps, for at most 5 s, until the session is idle.
    ASSERT_TRUE(rig.advanceUntil(
        [&] { return rig.coordinator->lifecycleState() == InterviewSessionLifecycleState::idle; }, 100ms, 5s));
    // Exactly one error and one closing: the drop must not be reported twice on its way through
    // the shutdown.
    EXPECT_EQ(rig.logged(u"error:"_qs), QStringList{u"error:手机音频连接已断开，请重新开始面试。"_qs});
    EXPECT_EQ(rig.logged(u"closing"_qs).size(), 1);
    EXPECT_TRUE(SessionRig::waitFor([&] { return rig.server().closedConnections() == 1; }));
}

// Sends audio the whole way: the host's frames enter the desktop service, cross its relay server
// to the rig's real relay client and leave as framed packets for the interview server.
TEST(InterviewSessionEndToEndTest, TheDesktopsCaptureReachesTheSessionThroughThePairedRelay)
{
    SessionRig rig(SessionRig::Desktop::none, SessionRig::Relays::real);
    // The desktop: its capture host, relay server and relay service.
    QTemporaryDir folder;
    // Declared before the service, whose identity callback refers to it, and inside a temporary
    // folder that outlives both.
    PcRelayCertificateStore store(folder.filePath(u"relay"_qs));
    DesktopPcRelayService desktop(
        std::make_shared<MacDesktopAudioSource>(
            std::make_shared<ChannelDesktopAudioCaptureClient>(rig.pair.appSide(), rig.clock())),
        std::make_shared<ChannelDesktopScreenshotClient>(rig.pair.appSide()),
        std::make_unique<PcRelayServer>(PcRelayServerSetup{.clock = &rig.clock(),
                                                           .identity = [&store] { return store.identity(); },
                                                           .interfaces = {},
                                                           .hostRules = {.loopbackAllowed = true},
                                                           .codec = PcRelayCodec(),
                                                           .preferredPort = 0}),
        rig.clock());
    // Must finish before the session starts: the request needs the pairing details of the endpoint
    // that this returns.
    const auto endpoint = test::runTask(desktop.start(true));
    ASSERT_TRUE(endpoint.ok()) << endpoint.failure()->toString().toStdString();

    const auto request = test::sessionRequest(
        {.mode = Mode::doubleStream, .useDesktopAudio = false, .relay = endpoint.value().pairingInfo()});
    ASSERT_EQ(outcomeText(rig.start(request)), u"started ok"_qs);

    rig.host.sendFrame(u"system"_qs, pcm('s', 3200));
    rig.host.sendFrame(u"microphone"_qs, pcm('m', 3200));
    ASSERT_TRUE(SessionRig::waitFor([&] { return rig.server().receivedBinaries().size() == 2; }));
    const auto& frames = rig.server().receivedBinaries();
    // Comparing with the codec's own output covers header, source and samples at once, so a source
    // mixed up in the relay or a skipped number would fail.
    EXPECT_EQ(frames[0], InterviewAudioFrameCodec::encodeFramedV1({.source = InterviewAudioPacketSource::system,
                                                                   .format = InterviewAudioPacketFormat::pcmS16le16kMono,
                                                                   .bytes = pcm('s', 3200)},
                                                                  0));
    EXPECT_EQ(frames[1], InterviewAudioFrameCodec::encodeFramedV1({.source = InterviewAudioPacketSource::microphone,
                                                                   .format = InterviewAudioPacketFormat::pcmS16le16kMono,
                                                                   .bytes = pcm('m', 3200)},
                                                                  1));

    // The session goes first. If the desktop were disposed of first, the session would see its
    // relay drop, which ends in an error as the relay test above shows.
    rig.close(true);
    test::runTask(desktop.dispose());
    EXPECT_FALSE(rig.host.isCapturing());
}

} // namespace
} // namespace vantoro
