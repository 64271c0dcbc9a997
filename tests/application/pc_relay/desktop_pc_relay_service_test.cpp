/*
 * Runs the desktop relay service end to end: a real relay server on loopback, the phone's real
 * WebSocket client, and scripted hosts for screenshots and audio behind a local messenger pair. A
 * test starts the service, pairs a phone with the returned endpoint, then reads the phone's frames
 * in received and the desktop's notices in shown. Network steps are awaited with eventually(),
 * while the capture timeout runs on the virtual clock. Written-test runs serve screenshots,
 * interview runs forward audio, and a capture that a run started must end with it.
 */
#include "application/pc_relay/desktop_pc_relay_service.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/audio/macos_desktop_audio_source.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/pc_relay/pc_relay_certificate_store.h"
#include "platform/pc_relay/web_socket_pc_relay_client.h"
#include "platform/screenshot/channel_desktop_screenshot_client.h"
#include "support/eventually.h"
#include "support/run_task.h"
#include "support/scripted_audio_source.h"
#include "support/scripted_capture_host.h"
#include "support/scripted_screenshot_host.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;

// The desktop relay as the relay route builds it, over scripted host services, and the phone's
// real client.
struct DesktopRelayRig {
    // Over the scripted capture host's audio, or over `scriptedAudio` when given.
    explicit DesktopRelayRig(std::shared_ptr<ScriptedAudioSource> scriptedAudio = nullptr)
    {
        // A scripted source lets a test hold the audio start open; without one, audio calls go
        // over the messenger pair to the scripted capture host.
        std::shared_ptr<InterviewAudioSource> audioSource = scriptedAudio;
        if (!audioSource)
            audioSource = audio;
        auto server = std::make_unique<PcRelayServer>(PcRelayServerSetup{
            .clock = &clock,
            .identity = [this] { return store.identity(); },
            .interfaces = {},
            .hostRules = {.loopbackAllowed = true},
            .codec = PcRelayCodec(),
            .preferredPort = 0,
        });
        service = std::make_unique<DesktopPcRelayService>(
            audioSource, std::make_shared<ChannelDesktopScreenshotClient>(pair.appSide()), std::move(server), clock);
        // A failure is recorded by its message and a success as "sent", so shown lists the
        // desktop's notices in order.
        m_events = service->screenshotEvents().listen({.onData = [this](const DesktopPcRelayScreenshotEvent& event) {
            if (const auto* failed = std::get_if<DesktopPcRelayScreenshotFailed>(&event))
                shown.append(failed->message);
            else
                shown.append(u"sent"_qs);
        }});
        m_connected = service->clientConnectedChanges().listen(
            {.onData = [this](bool connected) { connectedChanges.append(connected); }});
    }

    ~DesktopRelayRig()
    {
        // A held capture is released before dispose() is awaited, so that teardown does not wait
        // for a reply the test withheld.
        shots.releaseCapture();
        runTask(service->dispose());
    }

    PcRelayServerEndpoint start(bool useAudio)
    {
        const auto started = runTask(service->start(useAudio));
        // Throws because the function returns a value, and the ASSERT macros of GoogleTest work
        // only in functions returning void.
        if (started.error())
            throw std::runtime_error(started.failure()->toString().toStdString());
        return started.value();
    }

    std::shared_ptr<WebSocketPcRelayClient> pairPhone(const PcRelayServerEndpoint& endpoint)
    {
        auto phone = runTask(WebSocketPcRelayClient::connectPairingAddress(endpoint.pairingAddress(), endpoint.purpose,
                                                                           clock, {.loopbackAllowed = true}));
        if (phone.error())
            throw std::runtime_error(phone.failure()->toString().toStdString());
        phoneEvents = phone.value()->events().listen(
            {.onData = [this](const PcRelayEvent& event) { received.append(event); }});
        return phone.value();
    }

    // The code of the last error frame the phone received, or "screenshot".
    [[nodiscard]] QString lastAnswer() const
    {
        // Empty before the first frame. An error reads as its code, a space and its message, so a
        // table row can hold both in one string.
        if (received.isEmpty())
            return {};
        if (const auto* error = std::get_if<PcRelayErrorEvent>(&received.back()))
            return error->code + u' ' + error->message;
        return std::holds_alternative<PcRelayScreenshotEvent>(received.back()) ? u"screenshot"_qs : u"other"_qs;
    }

    // The order of these members matters: the folder precedes the store kept in it, the pair
    // precedes the hosts and clients bound to its sides, and the service follows them all, so it
    // is destroyed before the things it uses.
    VirtualClock clock;
    QTemporaryDir folder;
    PcRelayCertificateStore store{folder.filePath(u"relay"_qs)};
    LocalMessengerPair pair;
    ScriptedCaptureHost host{pair.hostSide()};
    ScriptedScreenshotHost shots{pair.hostSide()};
    std::shared_ptr<MacDesktopAudioSource> audio = std::make_shared<MacDesktopAudioSource>(
        std::make_shared<ChannelDesktopAudioCaptureClient>(pair.appSide(), clock));
    std::unique_ptr<DesktopPcRelayService> service;
    QStringList shown;
    QList<PcRelayEvent> received;
    QList<bool> connectedChanges;
    StreamSubscription phoneEvents;

private:
    // Declared last and so destroyed first, before the lists that their callbacks append to.
    StreamSubscription m_events;
    StreamSubscription m_connected;
};

// Lets a test begin a start, go on with other steps and look at the result later: *outcome stays
// empty until the task has ended. The optional must outlive the task, which writes through the
// pointer.
QCoro::Task<void> keepOutcome(QCoro::Task<Result<PcRelayServerEndpoint>> task,
                              std::optional<Result<PcRelayServerEndpoint>>* outcome)
{
    outcome->emplace(co_await std::move(task));
}

// The void counterpart of keepOutcome(): the flag turns true only once the task has ended, and it
// too must outlive the task.
QCoro::Task<void> markDone(QCoro::Task<void> task, bool* done)
{
    co_await std::move(task);
    *done = true;
}

TEST(DesktopPcRelayServiceTest, AWrittenTestPhoneGetsTheDesktopsScreenshot)
{
    DesktopRelayRig rig;
    const PcRelayServerEndpoint endpoint = rig.start(false);
    // Starting again while the same kind of run is up returns the running endpoint, so a pairing
    // address already handed out stays valid.
    EXPECT_EQ(runTask(rig.service->start(false)).value(), endpoint);
    const auto phone = rig.pairPhone(endpoint);

    ASSERT_TRUE(phone->requestScreenshotV2(u"r1"_qs).ok());
    ASSERT_TRUE(eventually([&] { return rig.lastAnswer() == u"screenshot"_qs; }, 5s));
    const auto& shot = std::get<PcRelayScreenshotEvent>(rig.received.back());
    EXPECT_EQ(shot.dataUri(), ScriptedScreenshotHost::dataAddressOf(rig.shots.image));
    EXPECT_EQ(shot.requestId, u"r1"_qs);
    EXPECT_EQ(rig.shown, QStringList{u"sent"_qs});
    EXPECT_FALSE(rig.host.isCapturing());

    // A reply that is not a data address is sent whole.
    rig.shots.captureAnswer = MethodResult::success(u"iVBORw0KGgo="_qs);
    ASSERT_TRUE(phone->requestScreenshotV2(u"r2"_qs).ok());
    // Each request brings two frames, the acknowledgement and the screenshot, so the second
    // request is complete at four.
    ASSERT_TRUE(eventually([&] { return rig.received.size() == 4; }, 5s));
    EXPECT_EQ(std::get<PcRelayScreenshotEvent>(rig.received.back()).imageBase64, u"iVBORw0KGgo="_qs);
}

TEST(DesktopPcRelayServiceTest, EveryFailedCaptureReachesThePhoneAndTheDesktop)
{
    // The script sets how the host replies to the capture; the answer is the text lastAnswer()
    // should then give, code first and message after the space.
    struct Row {
        const char* name;
        std::function<void(DesktopRelayRig&)> script;
        QString answer;
    };
    const QList<Row> rows{
        {"a host error", [](DesktopRelayRig& rig) {
             rig.shots.captureAnswer = MethodResult::error(u"screen_capture_permission_denied"_qs,
                                                           u"未获得屏幕录制权限，请在系统设置中允许后重试。"_qs);
         },
         u"screen_capture_permission_denied 未获得屏幕录制权限，请在系统设置中允许后重试。"_qs},
        {"a host error without a message",
         [](DesktopRelayRig& rig) { rig.shots.captureAnswer = MethodResult::error(u"desktop_screenshot_capture_failed"_qs); },
         u"desktop_screenshot_capture_failed 截取屏幕失败"_qs},
        {"an empty reply", [](DesktopRelayRig& rig) { rig.shots.captureAnswer = MethodResult::success(u""_qs); },
         u"desktop_screenshot_empty 电脑没有生成有效截图，请确认屏幕可用后重试。"_qs},
        {"a null reply", [](DesktopRelayRig& rig) { rig.shots.captureAnswer = MethodResult::success(); },
         u"desktop_screenshot_empty 电脑没有生成有效截图，请确认屏幕可用后重试。"_qs},
        {"a capture of 8 s",
         [](DesktopRelayRig& rig) {
             rig.shots.holdCapture = true;
             // The capture must have reached the host before the clock moves. Advanced too early,
             // the 7s would pass before there is a timeout for them to trip.
             ASSERT_TRUE(eventually([&] { return rig.shots.methodsCalled().size() == 1; }, 5s));
             rig.clock.advance(7s);
         },
         u"desktop_screenshot_timeout 电脑截图超时，请切回题目窗口后重试。"_qs},
    };
    for (const Row& row : rows) {
        DesktopRelayRig rig;
        const auto phone = rig.pairPhone(rig.start(false));
        // The reply can still be scripted after sending, because the request is handled only once
        // eventually() runs the event loop.
        ASSERT_TRUE(phone->requestScreenshotV2(u"r1"_qs).ok());
        row.script(rig);
        ASSERT_TRUE(eventually([&] { return rig.received.size() == 2; }, 5s)) << row.name;
        EXPECT_EQ(rig.lastAnswer(), row.answer) << row.name;
        // Taking the text from field 1 on drops the code before the first space: the desktop shows
        // the message alone, while the phone gets both.
        EXPECT_EQ(rig.shown, QStringList{row.answer.section(u' ', 1)}) << row.name;

        // The late capture is dropped; the next request is served.
        rig.shots.holdCapture = false;
        // With no scripted answer the host goes back to replying with its own image, so the second
        // request can succeed. The release then lets go of a capture held by the timeout row.
        rig.shots.captureAnswer.reset();
        rig.shots.releaseCapture();
        ASSERT_TRUE(phone->requestScreenshotV2(u"r2"_qs).ok());
        ASSERT_TRUE(eventually([&] { return rig.received.size() == 4; }, 5s)) << row.name;
        EXPECT_EQ(rig.lastAnswer(), u"screenshot"_qs) << row.name;
    }
}

TEST(DesktopPcRelayServiceTest, ACaptureThatEndsAfterThePhoneLeftIsReportedOnTheDesktopOnly)
{
    DesktopRelayRig rig;
    const auto phone = rig.pairPhone(rig.start(false));
    rig.shots.holdCapture = true;
    ASSERT_TRUE(phone->requestScreenshotV2(u"r1"_qs).ok());
    // Makes sure the capture is under way, so that the phone leaves during it and not before it.
    ASSERT_TRUE(eventually([&] { return rig.shots.methodsCalled().size() == 1; }, 5s));
    runTask(phone->close());
    // The service must have seen the phone leave before the capture is released; otherwise the
    // screenshot could still be sent on the old connection and "sent" would be shown.
    ASSERT_TRUE(eventually([&] { return rig.connectedChanges == QList<bool>{true, false}; }, 5s));
    rig.shots.releaseCapture();
    ASSERT_TRUE(eventually([&] { return !rig.shown.isEmpty(); }, 5s));
    EXPECT_EQ(rig.shown, QStringList{u"手机连接已断开，请重新连接后再截图。"_qs});
}

TEST(DesktopPcRelayServiceTest, AnInterviewRelayForwardsBothSoundsAndStopsTheCaptureItStarted)
{
    DesktopRelayRig rig;
    const PcRelayServerEndpoint endpoint = rig.start(true);
    // Capturing begins with the run itself, before a phone has joined.
    EXPECT_TRUE(rig.host.isCapturing());
    const auto phone = rig.pairPhone(endpoint);
    QList<InterviewAudioPacket> packets;
    const StreamSubscription listening = phone->relayedAudio().listen(
        {.onData = [&](const InterviewAudioPacket& packet) { packets.append(packet); }});

    // 3200 bytes are 1600 samples of 16-bit mono, or 100 ms at 16 kHz. The different fill bytes
    // show that each sound arrives under its own source.
    rig.host.sendFrame(u"system"_qs, QByteArray(3200, 's'));
    rig.host.sendFrame(u"microphone"_qs, QByteArray(3200, 'm'));
    ASSERT_TRUE(eventually([&] { return packets.size() == 2; }, 5s));
    EXPECT_EQ(packets[0].source, InterviewAudioPacketSource::system);
    EXPECT_EQ(packets[0].bytes, QByteArray(3200, 's'));
    EXPECT_EQ(packets[1].source, InterviewAudioPacketSource::microphone);
    EXPECT_EQ(packets[1].format, InterviewAudioPacketFormat::pcmS16le16kMono);

    // An interview phone's screenshot request is refused by the relay itself.
    EXPECT_TRUE(rig.shots.methodsCalled().isEmpty());

    runTask(rig.service->stop());
    EXPECT_FALSE(rig.host.isCapturing());
    EXPECT_EQ(rig.host.methodsCalled().count(u"stop"_qs), 1);
}

// The phone spent the run's code, so no phone can join the run again: nobody is left to
// capture for until a new run makes a new code.
TEST(DesktopPcRelayServiceTest, AnInterviewRelayStopsCapturingWhenItsPhoneLeaves)
{
    DesktopRelayRig rig;
    const auto phone = rig.pairPhone(rig.start(true));
    ASSERT_TRUE(rig.host.isCapturing());

    runTask(phone->close());
    // The disconnect is seen first and the capture may stop some event-loop turns later, so each
    // is awaited on its own.
    ASSERT_TRUE(eventually([&] { return rig.connectedChanges == QList<bool>{true, false}; }, 5s));
    ASSERT_TRUE(eventually([&] { return !rig.host.isCapturing(); }, 5s));
    EXPECT_EQ(rig.host.methodsCalled().count(u"stop"_qs), 1);

    // 停止服务 then finds nothing left to stop; the next run captures again.
    runTask(rig.service->stop());
    EXPECT_EQ(rig.host.methodsCalled().count(u"stop"_qs), 1);
    static_cast<void>(rig.start(true));
    EXPECT_TRUE(rig.host.isCapturing());
}

TEST(DesktopPcRelayServiceTest, AWrittenTestRelayLeavesTheAudioSourceAlone)
{
    DesktopRelayRig rig;
    static_cast<void>(rig.start(false));
    runTask(rig.service->stop());
    // Neither a start nor a stop reaches the capture host: a run without audio must not end a
    // capture that it did not begin.
    EXPECT_TRUE(rig.host.methodsCalled().isEmpty());
}

TEST(DesktopPcRelayServiceTest, AFailedOrOvertakenStartStopsTheCaptureItStarted)
{
    {
        DesktopRelayRig rig;
        rig.host.answer(u"start"_qs, MethodResult::error(u"desktop_audio_start_failed"_qs, u"无法开始采集"_qs));
        const auto started = runTask(rig.service->start(true));
        EXPECT_TRUE(started.error());
        EXPECT_FALSE(rig.host.isCapturing());
        // A second start binds anew: the failed one left no listener behind.
        rig.host.answer(u"start"_qs, MethodResult::success());
        // Succeeds only if the failed attempt was cleaned up fully, since a service that still
        // believed itself started would not try again.
        EXPECT_TRUE(runTask(rig.service->start(true)).ok());
    }
    {
        auto held = std::make_shared<ScriptedAudioSource>();
        // Keeps start(true) suspended at its audio step, which gives dispose() the chance to
        // overtake it.
        held->holdStart = true;
        DesktopRelayRig rig(held);
        std::optional<Result<PcRelayServerEndpoint>> outcome;
        auto starting = keepOutcome(rig.service->start(true), &outcome);
        ASSERT_EQ(held->starts(), 1);
        bool disposed = false;
        // Launched without waiting, because dispose() may itself need the held start to end.
        // Releasing the source then lets both tasks finish, in whichever order.
        auto disposing = markDone(rig.service->dispose(), &disposed);
        held->releaseStart();
        ASSERT_TRUE(eventually([&] { return outcome.has_value() && disposed; }, 5s));
        EXPECT_EQ(outcome->failure()->toString(), u"Exception: PC relay start was cancelled"_qs);
        EXPECT_FALSE(held->isRunning());
        // Exactly one stop: the audio did start once it was released, after the service had been
        // told to dispose, so the overtaken start has to end it again.
        EXPECT_EQ(held->stops(), QList<bool>{false});
        // A disposed service refuses a new start, even one without audio.
        EXPECT_EQ(runTask(rig.service->start(false)).failure()->toString(),
                  u"Exception: Desktop PC relay service is disposed"_qs);
    }
}

} // namespace
} // namespace vantoro::test
