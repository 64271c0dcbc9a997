/*
 * Runs the macOS desktop audio source against a scripted host and checks what reaches the source's
 * caller. The permission check, start and stop travel through a messenger pair to the host, whose
 * frames, status messages and errors come back as packets, notices and failures. A rig listens to
 * both of the source's streams before a test can start it and records what they emit, with
 * failures flattened to text. Events take time to cross, so tests wait for an effect they can
 * observe before they compare. A refused start has to agree in three places: its result, the
 * status and the recorded failures.
 */
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/audio/desktop_audio_capture_channels.h"
#include "platform/audio/desktop_audio_capture_exception.h"
#include "platform/audio/interview_audio_source_exception.h"
#include "platform/audio/macos_desktop_audio_source.h"
#include "platform/channels/local_messenger_pair.h"
#include "support/printers.h"
#include "support/result_text.h"
#include "support/run_task.h"
#include "support/scripted_capture_host.h"
#include "support/virtual_clock.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace vantoro {
namespace {

using namespace desktop_audio_capture;
using Source = DesktopAudioCaptureSource;
using test::failureText;
using test::runTask;
using test::text;

// The source with the host behind it, and all it emitted.
class DesktopSourceRig {
public:
    // Both streams are listened to here, before a test can call `start`, so that a failure emitted
    // by a refused start is recorded too.
    DesktopSourceRig()
    {
        m_packetSubscription = source.packets().listen({
            .onData = [this](const InterviewAudioPacket& packet) { packets.push_back(packet); },
            .onError =
                [this](const Failure& failure) {
                    // A capture exception is logged as "code: message", which lets one string
                    // comparison check both. Any other failure falls back to its own text, so an
                    // unexpected type shows as a readable mismatch.
                    const auto* capture = dynamic_cast<const DesktopAudioCaptureException*>(failure.get());
                    failures << (capture ? capture->code() + u": "_qs + capture->message() : failure->toString());
                },
            .onDone = {},
        });
        m_noticeSubscription = source.notices().listen({
            .onData = [this](const QString& notice) { notices << notice; },
            .onError = {},
            .onDone = {},
        });
    }

    // The failure `start` gave: an `InterviewAudioSourceException` carrying the message shown.
    static QString startFailure(const Result<void>& started)
    {
        if (started.ok())
            return u"ok"_qs;
        const auto* failure = dynamic_cast<const InterviewAudioSourceException*>(started.failure().get());
        // Type and code must both fit. Otherwise the prefix keeps the text from equalling an
        // expected message, and the test output shows the real failure.
        if (!failure || failure->code() != InterviewAudioSourceFailureCode::captureFailed)
            return u"unexpected "_qs + started.failure()->toString();
        return failure->message();
    }

    [[nodiscard]] bool subscribed() const { return host.isListening(); }

    // Members are built in this order and destroyed in reverse: the host needs the pair, and the
    // source needs the pair and the clock.
    test::VirtualClock clock;
    LocalMessengerPair pair;
    test::ScriptedCaptureHost host{pair.hostSide()};
    DesktopAudioCaptureSources requested = allDesktopAudioCaptureSources();
    // The source gets a function rather than a set, so a test can change `requested` after the rig
    // is built and still affect the next start.
    MacDesktopAudioSource source{std::make_shared<ChannelDesktopAudioCaptureClient>(pair.appSide(), clock),
                                 [this] { return requested; }};
    std::vector<InterviewAudioPacket> packets;
    QStringList failures;
    QStringList notices;

private:
    // Declared last, so they are destroyed first, while the source and the lists their callbacks
    // write to still exist.
    StreamSubscription m_packetSubscription;
    StreamSubscription m_noticeSubscription;
};

class MacDesktopAudioSourceTest : public ::testing::Test {
protected:
    // A start that succeeded does not prove that the host already has its listener, so this also
    // waits up to five seconds for the subscription. Events a test sends next then have someone to
    // receive them.
    void startCapturing()
    {
        ASSERT_TRUE(runTask(m_rig.source.start()).ok());
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_rig.subscribed(); }, 5000));
    }

    DesktopSourceRig m_rig;
};

TEST(MacDesktopAudioSourcePermissionTest, StartsOnlyWithThePermissionsTheSourcesNeed)
{
    // Differs from the map in the "microphone refused" row only by the third argument, which turns
    // a refused permission into an absent device.
    const QVariantMap noDevice = test::ScriptedCaptureHost::permissionMap(true, false, false);
    struct Row {
        const char* name;
        DesktopAudioCaptureSources requested;
        QVariant permissions;
        QString failure; // "ok" when capture starts
        QString code;
    };
    // Each refusal has its own wording and code. Two rows fix a choice: with both permissions
    // refused only screen capture is reported, and a null answer instead of a map counts as a
    // refused microphone, not as an absent device.
    const Row rows[] = {
        {"both granted",
         allDesktopAudioCaptureSources(),
         test::ScriptedCaptureHost::permissionMap(true, true),
         u"ok"_qs,
         {}},
        {"the microphone alone needs no screen capture",
         {Source::microphone},
         test::ScriptedCaptureHost::permissionMap(false, true),
         u"ok"_qs,
         {}},
        {"system sound alone needs no microphone",
         {Source::system},
         test::ScriptedCaptureHost::permissionMap(true, false),
         u"ok"_qs,
         {}},
        {"both refused: screen capture is reported", allDesktopAudioCaptureSources(),
         test::ScriptedCaptureHost::permissionMap(false, false),
         u"请在系统设置里允许屏幕与系统音频权限，重启 App 后再试。"_qs, u"screen_capture_permission_denied"_qs},
        {"microphone refused", allDesktopAudioCaptureSources(), test::ScriptedCaptureHost::permissionMap(true, false),
         u"请先允许麦克风权限。"_qs, u"microphone_permission_denied"_qs},
        {"no microphone device",
         {Source::microphone},
         noDevice,
         u"未检测到麦克风设备，请连接麦克风后重试。"_qs,
         u"microphone_device_missing"_qs},
        {"no permission map",
         {Source::microphone},
         QVariant(),
         u"请先允许麦克风权限。"_qs,
         u"microphone_permission_denied"_qs},
    };
    for (const Row& row : rows) {
        // A new rig for each row keeps recorded failures and host calls from leaking into the next
        // one.
        DesktopSourceRig rig;
        rig.requested = row.requested;
        rig.host.permissions = row.permissions;
        const auto started = runTask(rig.source.start());
        EXPECT_EQ(DesktopSourceRig::startFailure(started), row.failure) << row.name;
        if (row.failure == u"ok") {
            EXPECT_EQ(rig.source.status(), InterviewAudioSourceStatus::capturing()) << row.name;
            QStringList names;
            // Built in the iteration order of the requested set, because the names sent to the
            // host are compared as an ordered list.
            for (const Source source : row.requested)
                names << name(source);
            EXPECT_EQ(rig.host.sourcesOfLast(text(kStart)), names) << row.name;
            EXPECT_TRUE(rig.failures.isEmpty()) << row.name;
        } else {
            EXPECT_EQ(rig.source.status(), InterviewAudioSourceStatus::failed(row.failure)) << row.name;
            // The refusal is also emitted on the packet stream, where the code tells apart what
            // the result of `start` carries only as a message.
            EXPECT_EQ(rig.failures, QStringList{row.code + u": "_qs + row.failure}) << row.name;
            // The permission check is the sole call, so a refused start never asks the host to
            // capture.
            EXPECT_EQ(rig.host.methodsCalled(), QStringList{text(kCheckPermissions)}) << row.name;
        }
    }
}

TEST_F(MacDesktopAudioSourceTest, FailedPermissionCheckReachesTheCallerAndChangesNothing)
{
    // Here the check itself fails, unlike a check that answers "refused". The host's error is
    // returned unchanged, the status stays idle instead of failed, and nothing is emitted.
    m_rig.host.answer(text(kCheckPermissions), MethodResult::error(u"denied"_qs, u"no access"_qs));
    const auto started = runTask(m_rig.source.start());
    EXPECT_EQ(failureText(started), u"PlatformException(denied, no access, null)"_qs);
    EXPECT_EQ(m_rig.source.status(), InterviewAudioSourceStatus::idle());
    EXPECT_TRUE(m_rig.failures.isEmpty());
}

TEST_F(MacDesktopAudioSourceTest, FramesBecomePacketsAndStatusMessagesBecomeNotices)
{
    startCapturing();
    // The two payloads differ in content and length, so a packet with the wrong source or bytes
    // fails the comparison.
    const QByteArray systemPcm("\x01\x02", 2);
    const QByteArray microphonePcm("\x03\x04\x05\x06", 4);
    m_rig.host.sendFrame(u"system"_qs, systemPcm, 0);
    // A level message must yield neither a packet nor a notice.
    m_rig.host.sendLevel(u"system"_qs, 0.5, 0.9);
    m_rig.host.sendStatus(u"restarting"_qs, u"麦克风设备变化，正在重新连接。"_qs, u"microphone"_qs);
    // A status without words gives no notice, so three status messages leave two notices.
    m_rig.host.sendStatus(u"recording"_qs, QString());
    m_rig.host.sendStatus(u"recording"_qs, u"麦克风已重新连接。"_qs);
    // Sent last and waited for: the test relies on the earlier messages having been handled by the
    // time this packet arrives, and so checks the notices without another wait.
    m_rig.host.sendFrame(u"microphone"_qs, microphonePcm, 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_rig.packets.size() == 2; }, 5000));

    const std::vector<InterviewAudioPacket> expected{
        {InterviewAudioPacketSource::system, InterviewAudioPacketFormat::pcmS16le16kMono, systemPcm},
        {InterviewAudioPacketSource::microphone, InterviewAudioPacketFormat::pcmS16le16kMono, microphonePcm},
    };
    EXPECT_EQ(m_rig.packets, expected);
    EXPECT_EQ(m_rig.notices, (QStringList{u"麦克风设备变化，正在重新连接。"_qs, u"麦克风已重新连接。"_qs}));
}

TEST_F(MacDesktopAudioSourceTest, SecondStartWhileRunningLeavesTheHostAlone)
{
    startCapturing();
    // Already holds the calls of the first start, so equality afterwards rules out a second
    // permission check as well as a second start.
    const QStringList before = m_rig.host.methodsCalled();
    EXPECT_TRUE(runTask(m_rig.source.start()).ok());
    EXPECT_EQ(m_rig.host.methodsCalled(), before);
    EXPECT_EQ(m_rig.host.listenCount(), 1);
}

TEST_F(MacDesktopAudioSourceTest, HostStartFailureShowsTheHostsWordsOrWhatToDoAndUnsubscribes)
{
    struct Row {
        MethodResult answer;
        QString message;
    };
    const QString kNoHostWords = u"电脑端音频服务没有响应，请重新启动 Vantoro 后再试。"_qs;
    // An empty message, no message and an unimplemented method all lead to the same advice; only
    // real words from the host are passed on.
    const Row rows[] = {
        {MethodResult::error(text(kStartFailedCode), u"麦克风采集启动失败：busy"_qs), u"麦克风采集启动失败：busy"_qs},
        // Without the host's words the user reads what to do, not the failure's text form.
        {MethodResult::error(text(kStartFailedCode), QString()), kNoHostWords},
        {MethodResult::error(text(kStartFailedCode)), kNoHostWords},
        {MethodResult::notImplemented(), kNoHostWords},
    };
    // The rows share one rig, so the host's count of cancels runs on: 1 after the first row, 4
    // after the last. Each failed start must add exactly one.
    int cancels = 0;
    for (const Row& row : rows) {
        m_rig.host.answer(text(kStart), row.answer);
        const auto started = runTask(m_rig.source.start());
        EXPECT_EQ(DesktopSourceRig::startFailure(started), row.message);
        EXPECT_EQ(m_rig.source.status(), InterviewAudioSourceStatus::failed(row.message));
        EXPECT_EQ(m_rig.failures.takeLast(), u"desktop_audio_start_failed: "_qs + row.message);
        ++cancels;
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_rig.host.cancelCount() == cancels; }, 5000))
            << row.message.toStdString();
    }
}

TEST_F(MacDesktopAudioSourceTest, HostErrorEventFailsTheSourceButFramesStillFlow)
{
    startCapturing();
    m_rig.host.sendError(u"desktop_audio_stream_stopped"_qs, u"系统声音已中断"_qs, u"system"_qs);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_rig.failures.isEmpty(); }, 5000));
    EXPECT_EQ(m_rig.failures, QStringList{u"desktop_audio_stream_stopped: 系统声音已中断"_qs});
    EXPECT_EQ(m_rig.source.status(), InterviewAudioSourceStatus::failed(u"系统声音已中断"_qs));

    // The error ended neither the subscription nor the flow of audio; only the status changed.
    m_rig.host.sendFrame(u"system"_qs, QByteArray("\x01\x02", 2));
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_rig.packets.size() == 1; }, 5000));
    // Failed means not running: a new start asks the host again.
    EXPECT_TRUE(runTask(m_rig.source.start()).ok());
    EXPECT_EQ(m_rig.host.methodsCalled().count(text(kStart)), 2);
}

TEST_F(MacDesktopAudioSourceTest, ErrorOnTheEventChannelFailsTheSource)
{
    startCapturing();
    // This breaks the stream itself, where `sendError` delivers an error as an ordinary event.
    // There is no host code to pass on, so a fixed code is used and the whole exception text
    // becomes the message.
    m_rig.host.failStream(u"broken"_qs, u"tap lost"_qs);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_rig.failures.isEmpty(); }, 5000));
    const QString message = u"PlatformException(broken, tap lost, null)"_qs;
    EXPECT_EQ(m_rig.failures, QStringList{u"desktop_audio_event_error: "_qs + message});
    EXPECT_EQ(m_rig.source.status(), InterviewAudioSourceStatus::failed(message));
}

TEST_F(MacDesktopAudioSourceTest, StopForgetsAFailureAndUnsubscribesEvenWhenTheHostFails)
{
    // Both passes share the rig, so the second also shows that a stopped source can start again.
    // The failing pass comes last because its scripted answer stays in place.
    for (const bool hostFails : {false, true}) {
        if (hostFails)
            m_rig.host.answer(text(kStop), MethodResult::error(u"busy"_qs, u"still stopping"_qs));
        startCapturing();
        m_rig.host.sendError(u"desktop_audio_stream_stopped"_qs, u"stopped"_qs);
        // Waits until the error has been handled; otherwise the stop could run first and there
        // would be no failure to forget.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m_rig.source.status().active; }, 5000));

        const auto stopped = runTask(m_rig.source.stop());
        // The host's refusal is returned to the caller, yet the checks below hold in both passes:
        // idle status and no subscription.
        EXPECT_EQ(failureText(stopped), hostFails ? u"PlatformException(busy, still stopping, null)"_qs : u"ok"_qs);
        EXPECT_EQ(m_rig.source.status(), InterviewAudioSourceStatus::idle());
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_rig.subscribed(); }, 5000));
    }
}

TEST_F(MacDesktopAudioSourceTest, StopAsksTheHostEvenWhenNeverStarted)
{
    EXPECT_TRUE(runTask(m_rig.source.stop(false)).ok());
    EXPECT_EQ(m_rig.host.methodsCalled(), QStringList{text(kStop)});
}

TEST_F(MacDesktopAudioSourceTest, EachStartAsksForTheSourcesRequestedThen)
{
    // Set after the source was built with all sources as the default, so a set read at
    // construction would fail the first check. The second round catches one remembered from the
    // first start.
    m_rig.requested = {Source::microphone};
    startCapturing();
    EXPECT_EQ(m_rig.host.sourcesOfLast(text(kStart)), QStringList{u"microphone"_qs});
    ASSERT_TRUE(runTask(m_rig.source.stop()).ok());

    m_rig.requested = allDesktopAudioCaptureSources();
    startCapturing();
    EXPECT_EQ(m_rig.host.sourcesOfLast(text(kStart)), (QStringList{u"system"_qs, u"microphone"_qs}));
}

} // namespace
} // namespace vantoro
