/*
 * Exercises the relay view model without a window: starting and failing, pairing and refreshing
 * the code, the clipboard, the audio check and the screenshot permission. Each test builds a
 * PcRelayFixture, whose scripted capture and screenshot hosts supply the answers and record the
 * calls they receive, and whose clock is advanced by hand. runTask() gives the result of a
 * finished task, whereas Pending leaves one running so that a test can step in halfway. The last
 * two tests cover the pure label and redaction functions.
 */
#include "platform/pc_relay/pc_relay_socket_exception.h"
#include "support/eventually.h"
#include "support/pending.h"
#include "ui/pc_relay/pairing_countdown.h"
#include "ui/pc_relay/pc_relay_fixture.h"
#include "ui/pc_relay/redacted_pairing_address.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;
using enum PcRelayViewState::Value;

// Lets a test compare the tokens alone, since two addresses could also differ in some other part.
QString tokenOf(const QString& address)
{
    return QUrlQuery(QUrl(address)).queryItemValue(u"token"_qs);
}

TEST(PcRelayViewModelTest, AWrittenTestRefusedScreenRecordingFailsWithoutStartingTheRelay)
{
    PcRelayFixture relay(PcRelayPurpose::writtenTest);
    // Set before the start, which consults this permission for a written test and gives up before
    // an endpoint exists.
    relay.shots.screenCaptureGranted = false;
    relay.start();
    EXPECT_EQ(relay.viewModel->state(), Failed);
    EXPECT_EQ(relay.viewModel->message(), PcRelayViewModel::kPermissionMissing);
    EXPECT_EQ(relay.viewModel->statusLabel(), u"启动失败"_qs);
    EXPECT_FALSE(relay.viewModel->hasEndpoint());
    EXPECT_FALSE(relay.viewModel->screenshotPermissionBusy());
    EXPECT_EQ(relay.viewModel->screenshotPermissionWord(), u"需要授权"_qs);

    // Granted later, the same view model starts.
    relay.shots.screenCaptureGranted = true;
    // A failed start is not final: the retry reaches Running and also clears the earlier failure
    // message.
    relay.start();
    EXPECT_EQ(relay.viewModel->state(), Running);
    EXPECT_EQ(relay.viewModel->message(), QString());
    EXPECT_TRUE(relay.viewModel->pairingAddress().startsWith(u"wss://127.0.0.1:"_qs));
}

TEST(PcRelayViewModelTest, AStartFailureIsShownAsItsKind)
{
    struct Case {
        const char* name;
        PcRelayServerSetup setup;
        QString message;
    };
    // An ordinary file occupies the path that the certificate store is told to use as a parent
    // folder. No folder can be created beneath a file, so the store cannot save an identity there.
    const QString blockedFolder = QDir::temp().filePath(u"vantoro-relay-not-a-folder"_qs);
    QFile blocker(blockedFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // Each row breaks one part of the setup and gives the wording expected for it. The first
    // offers no interfaces and forbids loopback, leaving no address to serve on. The second allows
    // loopback but cannot obtain a certificate.
    const Case cases[] = {
        {"no local network address",
         {.interfaces = [] { return QList<PcRelayNetworkInterface>(); }, .hostRules = {.loopbackAllowed = false}},
         u"无法启动转发服务：端口可能被占用，或没有可用的局域网地址。请确认电脑已连接局域网后重试。"_qs},
        {"no certificate",
         {.identity = [blockedFolder] { return PcRelayCertificateStore(blockedFolder + u"/relay"_qs).identity(); },
          .interfaces = {},
          .hostRules = {.loopbackAllowed = true}},
         u"启动转发服务失败，请稍后重试"_qs},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PcRelayFixture relay(PcRelayPurpose::interview, test.setup);
        relay.start();
        EXPECT_EQ(relay.viewModel->state(), Failed);
        // Only the beginning is compared, so a message may carry further detail after the expected
        // wording.
        EXPECT_TRUE(relay.viewModel->message().startsWith(test.message)) << relay.viewModel->message().toStdString();
        EXPECT_FALSE(relay.viewModel->hasEndpoint());
        // A failed interview start must not leave the sound capture running behind it.
        EXPECT_FALSE(relay.capture.isCapturing());
    }
    blocker.remove();
}

TEST(PcRelayViewModelTest, AStartWithoutSoundDevicesNamesTheMissingOne)
{
    // One device is missing through the permission answer, the other through an error returned by
    // the capture's own start. In both rows the message is the general failure prefix followed by
    // the specific cause.
    const struct {
        const char* name;
        std::function<void(ScriptedCaptureHost&)> arrange;
        QString message;
    } cases[] = {
        {"no microphone",
         [](ScriptedCaptureHost& host) { host.permissions = ScriptedCaptureHost::permissionMap(true, false, false); },
         u"启动转发服务失败：未检测到麦克风设备，请连接麦克风后重试。"_qs},
        {"no sound output",
         [](ScriptedCaptureHost& host) {
             host.answer(u"start"_qs, MethodResult::error(u"system_audio_no_display"_qs,
                                                          u"未找到可用的系统声音输出，无法采集电脑系统声音。"_qs));
         },
         u"启动转发服务失败：未找到可用的系统声音输出，无法采集电脑系统声音。"_qs},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        PcRelayFixture relay(PcRelayPurpose::interview);
        row.arrange(relay.capture);
        relay.start();
        EXPECT_EQ(relay.viewModel->state(), Failed);
        EXPECT_EQ(relay.viewModel->message(), row.message);
        EXPECT_FALSE(relay.viewModel->hasEndpoint());
    }
}

TEST(PcRelayViewModelTest, AUsedCodeIsNeverShownAgainUntilRefreshed)
{
    // Both purposes share the rule that a code serves one phone only.
    for (const PcRelayPurpose purpose : {PcRelayPurpose::writtenTest, PcRelayPurpose::interview}) {
        SCOPED_TRACE(static_cast<int>(purpose));
        PcRelayFixture relay(purpose);
        relay.start();
        ASSERT_EQ(relay.viewModel->state(), Running);
        const QString firstAddress = relay.viewModel->pairingAddress();

        // The phone is held in a variable so that the connection lasts until it is closed
        // explicitly below.
        const auto phone = relay.pairPhone(firstAddress);
        ASSERT_TRUE(phone);
        ASSERT_TRUE(eventually([&] { return relay.viewModel->clientConnected(); }, 5s));
        EXPECT_EQ(relay.viewModel->statusLabel(), u"手机已连接"_qs);
        EXPECT_FALSE(relay.viewModel->requiresSecurePairingRefresh());

        runTask(phone->close());
        ASSERT_TRUE(eventually([&] { return !relay.viewModel->clientConnected(); }, 5s));
        EXPECT_TRUE(relay.viewModel->requiresSecurePairingRefresh());
        EXPECT_EQ(relay.viewModel->statusLabel(), u"需要重新配对"_qs);
        // The relay itself keeps running after the phone leaves; only its code is used up.
        EXPECT_EQ(relay.viewModel->state(), Running);
        // Connects directly with the spent address instead of through the fixture, so that the
        // refusal can be inspected as a result.
        const auto reused = runTask(WebSocketPcRelayClient::connectPairingAddress(
            firstAddress, relay.viewModel->endpoint()->purpose, relay.clock, {.loopbackAllowed = true}));
        EXPECT_TRUE(reused.error()) << "the code paired one phone already";

        runTask(relay.viewModel->refreshSecurePairing());
        EXPECT_EQ(relay.viewModel->state(), Running);
        EXPECT_FALSE(relay.viewModel->requiresSecurePairingRefresh());
        // A refresh must issue a new token. The relay keeps running through it, so the rest of the
        // address may well stay the same.
        EXPECT_NE(tokenOf(relay.viewModel->pairingAddress()), tokenOf(firstAddress));
        EXPECT_EQ(relay.viewModel->countdown()->label(), u"05:00"_qs);
        // Completes the cycle: the refreshed code is accepted by a phone, not just displayed.
        EXPECT_TRUE(relay.pairPhone(relay.viewModel->pairingAddress()));
    }
}

TEST(PcRelayViewModelTest, TheCodeExpiresAfterFiveMinutesWhileTheRelayWaits)
{
    PcRelayFixture relay(PcRelayPurpose::writtenTest);
    relay.start();
    PairingCountdown& countdown = *relay.viewModel->countdown();
    EXPECT_EQ(countdown.label(), u"05:00"_qs);
    // 299 of 300 seconds have passed, so one second is left and the code is still valid. The next
    // single second expires it, which pins the limit exactly.
    relay.clock.advance(299s);
    EXPECT_EQ(countdown.label(), u"00:01"_qs);
    EXPECT_FALSE(countdown.expired());
    relay.clock.advance(1s);
    EXPECT_TRUE(countdown.expired());
    EXPECT_EQ(countdown.label(), u"已过期"_qs);
    EXPECT_EQ(relay.viewModel->statusLabel(), u"等待手机连接"_qs);
    // Expiry concerns only the code; the relay goes on waiting for a phone.
    EXPECT_EQ(relay.viewModel->state(), Running);
}

TEST(PcRelayViewModelTest, ACopiedAddressLeavesTheClipboardOnceItsTokenIsSpent)
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // The events after which a copied token is of no further use. Every one of them has to clear
    // the clipboard.
    enum class Spent { pairing, expiry, refresh, stop, closing };
    for (const Spent spent : {Spent::pairing, Spent::expiry, Spent::refresh, Spent::stop, Spent::closing}) {
        SCOPED_TRACE(static_cast<int>(spent));
        // A fresh relay for each round, because most of these events leave it in a state where the
        // next could not be tried.
        PcRelayFixture relay(PcRelayPurpose::writtenTest);
        relay.start();
        const QString address = relay.viewModel->pairingAddress();
        relay.viewModel->copyPairingAddress();
        EXPECT_EQ(clipboard.text(), address);
        EXPECT_EQ(relay.notifications.shown, QStringList{u"info: 已复制完整配对地址"_qs});

        // Declared outside the switch so that the phone is still connected when the clipboard is
        // examined.
        std::shared_ptr<WebSocketPcRelayClient> phone;
        switch (spent) {
        case Spent::pairing:
            phone = relay.pairPhone(address);
            ASSERT_TRUE(eventually([&] { return relay.viewModel->clientConnected(); }, 5s));
            break;
        case Spent::expiry:
            // Advancing the clock is enough; nothing has to be asked of the view model for the
            // clipboard to be cleared.
            relay.clock.advance(300s);
            break;
        case Spent::refresh:
            runTask(relay.viewModel->refreshSecurePairing());
            break;
        case Spent::stop:
            runTask(relay.viewModel->stop());
            break;
        case Spent::closing:
            relay.viewModel->dispose();
            break;
        }
        EXPECT_EQ(clipboard.text(), QString());
    }

    // What the user copied since stays.
    PcRelayFixture relay(PcRelayPurpose::interview);
    relay.start();
    relay.viewModel->copyPairingAddress();
    // The clipboard no longer holds the relay's address, so stopping must leave it alone. Clearing
    // it regardless would destroy the user's own text.
    clipboard.setText(u"notes"_qs);
    runTask(relay.viewModel->stop());
    EXPECT_EQ(clipboard.text(), u"notes"_qs);
}

TEST(PcRelayViewModelTest, ClosingMidStartStopsTheCaptureTheStartBegan)
{
    PcRelayFixture relay(PcRelayPurpose::interview);
    QSignalSpy changes(relay.viewModel.get(), &PcRelayViewModel::changed);
    // Pending leaves the start unfinished. The state is already Starting by the time the call
    // returns, so no waiting is needed before the next line.
    Pending<bool> start(finished(relay.viewModel->start()));
    ASSERT_EQ(relay.viewModel->state(), Starting);

    // Stopping is not offered while starting.
    runTask(relay.viewModel->stop());
    EXPECT_EQ(relay.viewModel->state(), Starting);

    relay.viewModel->dispose();
    // Counted right after dispose(), so that signals sent by dispose() itself are allowed, while
    // any sent later by the unfinished start are caught at the end.
    const int changesAtDispose = changes.count();
    ASSERT_TRUE(eventually([&] { return start.done(); }, 5s));
    // The start goes on after the closing and has to undo its own work: the capture is told to
    // stop and no endpoint remains.
    ASSERT_TRUE(eventually([&] { return relay.capture.methodsCalled().contains(u"stop"_qs); }, 5s));
    EXPECT_FALSE(relay.capture.isCapturing());
    EXPECT_FALSE(relay.viewModel->hasEndpoint());
    EXPECT_EQ(changes.count(), changesAtDispose);
}

TEST(PcRelayViewModelTest, TheAudioCheckMetersBothSourcesAndEndsBeforeTheRelayCaptures)
{
    PcRelayFixture relay(PcRelayPurpose::interview);
    PcRelayViewModel& viewModel = *relay.viewModel;
    EXPECT_TRUE(viewModel.canPreflightAudio());
    EXPECT_TRUE(viewModel.audioCheck()->microphoneDevicePresent());
    // Opening the screen only reads the permissions; the capture must stay off until the user asks
    // for the check.
    viewModel.opened();
    ASSERT_TRUE(eventually([&] { return viewModel.audioCheck()->permissionsChecked(); }, 5s));
    EXPECT_TRUE(viewModel.audioCheck()->screenCapturePermissionGranted());
    EXPECT_TRUE(viewModel.audioCheck()->microphonePermissionGranted());
    EXPECT_FALSE(relay.capture.isCapturing());

    ASSERT_TRUE(runTask(viewModel.startAudioCheck()).ok());
    EXPECT_TRUE(viewModel.audioChecking());
    EXPECT_TRUE(relay.capture.isCapturing());
    // One start covers both sources, system sound first and then the microphone.
    EXPECT_EQ(relay.capture.sourcesOfLast(u"start"_qs), (QStringList{u"system"_qs, u"microphone"_qs}));
    // A second ask while listening sends no second start.
    ASSERT_TRUE(runTask(viewModel.startAudioCheck()).ok());
    EXPECT_EQ(relay.capture.methodsCalled().count(u"start"_qs), 1);

    // Levels are sent for one source at a time to show that they are tracked apart: after this one
    // the microphone counts as detected and the system sound does not.
    relay.capture.sendLevel(u"microphone"_qs, 0.001, 0.02);
    ASSERT_TRUE(eventually([&] { return viewModel.audioCheck()->microphoneAudioDetected(); }, 5s));
    EXPECT_GT(viewModel.audioCheck()->microphoneAudioLevel(), 0);
    EXPECT_FALSE(viewModel.audioCheck()->systemAudioDetected());
    relay.capture.sendLevel(u"system"_qs, 0.1, 0);
    ASSERT_TRUE(eventually([&] { return viewModel.audioCheck()->systemAudioDetected(); }, 5s));
    // The level just sent already fills the meter, whose top is 1.0.
    EXPECT_EQ(viewModel.audioCheck()->systemAudioLevel(), 1.0);

    // The check's stop is answered before the relay's own capture starts on the shared client.
    relay.start();
    ASSERT_EQ(viewModel.state(), Running);
    EXPECT_FALSE(viewModel.audioChecking());
    EXPECT_FALSE(viewModel.canPreflightAudio());
    QStringList lifecycle = relay.capture.methodsCalled();
    // Permission queries and other calls are dropped so that only the order of starts and stops is
    // compared.
    lifecycle.removeIf([](const QString& method) { return method != u"start"_qs && method != u"stop"_qs; });
    // The first pair belongs to the audio check, the last start to the relay. Were the check's
    // stop to come after the relay's start, it would end the relay's capture as well.
    EXPECT_EQ(lifecycle.join(u' '), u"start stop start"_qs);
    EXPECT_TRUE(relay.capture.isCapturing());

    // While the relay runs the check is not offered.
    ASSERT_TRUE(runTask(viewModel.startAudioCheck()).ok());
    ASSERT_TRUE(runTask(viewModel.requestAudioPermissions()).ok());
    EXPECT_EQ(relay.capture.methodsCalled().count(u"start"_qs), 2);
    EXPECT_FALSE(viewModel.audioChecking());
}

TEST(PcRelayViewModelTest, AMissingAudioPermissionKeepsTheCheckFromListening)
{
    // What the capture host reports, and the two texts expected for it: one when checking the
    // sound, one when asking for the permissions.
    struct Case {
        const char* name;
        bool screenCapture;
        bool microphone;
        bool microphonePresent;
        QString checkText;
        QString requestText;
    };
    // The same text serves both requests. A missing device is named ahead of the missing
    // permission, although the last row below lacks both.
    const QString noMicrophone = u"未检测到麦克风设备，请连接麦克风后重新检测。"_qs;
    const Case cases[] = {
        {"no screen and system sound", false, true, true, u"需要允许屏幕与系统音频权限后才能检测系统声音。"_qs,
         u"需要允许屏幕与系统音频权限后才能转发系统声音。"_qs},
        {"no microphone permission", true, false, true, u"需要允许麦克风权限后才能检测麦克风声音。"_qs,
         u"需要允许麦克风权限后才能转发麦克风声音。"_qs},
        {"no microphone at all", true, false, false, noMicrophone, noMicrophone},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PcRelayFixture relay(PcRelayPurpose::interview);
        relay.capture.permissions
            = ScriptedCaptureHost::permissionMap(test.screenCapture, test.microphone, test.microphonePresent);
        // Tries the plain check first and then the permission request on the same view model, so
        // the second message also has to replace the first.
        for (const bool request : {false, true}) {
            const Result<void> result
                = runTask(request ? relay.viewModel->requestAudioPermissions() : relay.viewModel->startAudioCheck());
            const QString& expected = request ? test.requestText : test.checkText;
            ASSERT_TRUE(result.error());
            EXPECT_EQ(relay.viewModel->audioCheck()->message(), expected);
            // The failure's own text may have something in front, so only its ending is compared
            // with the message.
            EXPECT_TRUE(result.failure()->toString().endsWith(expected));
            EXPECT_FALSE(relay.viewModel->audioChecking());
        }
        EXPECT_EQ(relay.viewModel->audioCheck()->screenCapturePermissionGranted(), test.screenCapture);
        EXPECT_EQ(relay.viewModel->audioCheck()->microphoneDevicePresent(), test.microphonePresent);
        // Covers both attempts: without the permissions the capture is never started, not even
        // briefly.
        EXPECT_FALSE(relay.capture.methodsCalled().contains(u"start"_qs));
    }
}

TEST(PcRelayViewModelTest, AnAudioCheckStoppedWhileThePermissionsAreReadNeverStarts)
{
    for (const bool request : {false, true}) {
        SCOPED_TRACE(request ? "request" : "check");
        PcRelayFixture relay(PcRelayPurpose::interview);
        // Holds back the permission answer, which opens a gap in which the check has been asked
        // for but has not begun to listen.
        relay.capture.holdAnswersFrom(u"checkPermissions"_qs);
        Pending<Result<void>> check(request ? relay.viewModel->requestAudioPermissions()
                                            : relay.viewModel->startAudioCheck());
        // The query must have reached the host before the stop is sent; otherwise the stop could
        // come too early to test the gap.
        ASSERT_TRUE(eventually([&] { return relay.capture.methodsCalled().contains(u"checkPermissions"_qs); }, 5s));
        // Nothing is being captured yet, so the stop has to be remembered by the check that is
        // still waiting. When the answer is released, that check must end instead of starting the
        // capture.
        runTask(relay.viewModel->stopAudioCheck());
        relay.capture.releaseAnswers();
        ASSERT_TRUE(eventually([&] { return check.done(); }, 5s));
        // Being stopped by the user counts as a normal end, not as a failure.
        EXPECT_TRUE(check.value().ok());
        EXPECT_FALSE(relay.viewModel->audioChecking());
        EXPECT_FALSE(relay.capture.methodsCalled().contains(u"start"_qs));
        EXPECT_FALSE(relay.capture.isCapturing());
    }
}

TEST(PcRelayViewModelTest, ClosingTheScreenStopsARunningAudioCheck)
{
    PcRelayFixture relay(PcRelayPurpose::interview);
    ASSERT_TRUE(runTask(relay.viewModel->startAudioCheck()).ok());
    ASSERT_TRUE(relay.capture.isCapturing());
    relay.viewModel->dispose();
    // dispose() does not wait for the capture to stop, so the call is polled for.
    ASSERT_TRUE(eventually([&] { return relay.capture.methodsCalled().contains(u"stop"_qs); }, 5s));
    EXPECT_FALSE(relay.capture.isCapturing());
}

TEST(PcRelayViewModelTest, AWrittenTestHasNoAudioCheck)
{
    PcRelayFixture relay(PcRelayPurpose::writtenTest);
    EXPECT_FALSE(relay.viewModel->canPreflightAudio());
    // These three calls succeed as no-ops, so a caller need not know the purpose before making
    // them.
    EXPECT_TRUE(runTask(relay.viewModel->checkAudioPermissions()).ok());
    EXPECT_TRUE(runTask(relay.viewModel->requestAudioPermissions()).ok());
    EXPECT_TRUE(runTask(relay.viewModel->startAudioCheck()).ok());
    relay.start();
    EXPECT_EQ(relay.viewModel->state(), Running);
    // Holds after the relay has started as well: a written test makes no call at all to the sound
    // capture.
    EXPECT_EQ(relay.capture.calls().size(), 0);
    EXPECT_FALSE(relay.viewModel->audioCheck()->permissionsChecked());
}

TEST(PcRelayViewModelTest, StartAndStopWaitForAScreenRecordingCheck)
{
    PcRelayFixture relay(PcRelayPurpose::writtenTest);
    Pending<Result<void>> check(relay.viewModel->checkScreenshotPermissions());
    ASSERT_TRUE(relay.viewModel->screenshotPermissionBusy());
    EXPECT_FALSE(relay.viewModel->actionEnabled());
    // The task finishes at once without effect while the check is busy, which is why the state is
    // still Idle and not Starting.
    runTask(relay.viewModel->start());
    EXPECT_EQ(relay.viewModel->state(), Idle);
    ASSERT_TRUE(eventually([&] { return check.done(); }, 5s));
    EXPECT_TRUE(check.value().ok());
    EXPECT_EQ(relay.viewModel->screenshotPermissionWord(), u"已允许"_qs);
    // The action becomes available again once the check has answered; the refused start is not
    // made up for later.
    EXPECT_TRUE(relay.viewModel->actionEnabled());

    // An interview never asks for screen recording.
    PcRelayFixture interview(PcRelayPurpose::interview);
    EXPECT_TRUE(runTask(interview.viewModel->requestScreenshotPermissions()).ok());
    EXPECT_EQ(interview.shots.methodsCalled(), QStringList());
    // The word stays at "not checked yet", because the request returned without asking the
    // screenshot host.
    EXPECT_EQ(interview.viewModel->screenshotPermissionWord(), u"尚未检查"_qs);
}

TEST(PcRelayViewModelTest, ScreenshotOutcomesReplaceTheMessage)
{
    PcRelayFixture relay(PcRelayPurpose::writtenTest);
    relay.start();
    const auto phone = relay.pairPhone(relay.viewModel->pairingAddress());
    ASSERT_TRUE(phone);
    // Makes the next capture fail at the host. The phone's request itself is still sent
    // successfully; the failure shows up in the view model's message.
    relay.shots.captureAnswer = MethodResult::error(u"desktop_screenshot_capture_failed"_qs);
    ASSERT_TRUE(phone->requestScreenshotV2(u"r1"_qs).ok());
    ASSERT_TRUE(eventually([&] { return !relay.viewModel->message().isEmpty(); }, 5s));
    // Without the scripted error the host answers normally again, and the next successful
    // screenshot has to clear the old message.
    relay.shots.captureAnswer.reset();
    ASSERT_TRUE(phone->requestScreenshotV2(u"r2"_qs).ok());
    EXPECT_TRUE(eventually([&] { return relay.viewModel->message().isEmpty(); }, 5s));
}

TEST(PcRelayViewModelTest, RemainingTimeLabels)
{
    // A fixed moment, so that the labels depend only on the milliseconds given in each row.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    // Part seconds round up: 61,200 ms counts as 62 seconds and gives 01:02, and a single
    // millisecond still gives 00:01. The expired label therefore appears only at zero or below.
    // Minutes do not roll over into hours, so 3,600,000 ms reads 60:00. Without an expiry the
    // label just says the code is short-lived.
    const struct {
        std::optional<qint64> leftMs;
        QString label;
    } cases[] = {
        {std::nullopt, u"短期有效"_qs}, {300'000, u"05:00"_qs}, {61'200, u"01:02"_qs}, {1, u"00:01"_qs},
        {0, u"已过期"_qs},              {-5'000, u"已过期"_qs}, {3'600'000, u"60:00"_qs},
    };
    for (const auto& test : cases) {
        const std::optional<QDateTime> expiry
            = test.leftMs ? std::optional(now.addMSecs(*test.leftMs)) : std::nullopt;
        EXPECT_EQ(PairingCountdown::remainingLabel(expiry, now), test.label) << test.leftMs.value_or(-1);
    }
}

TEST(PcRelayViewModelTest, RedactedAddressesKeepNoTokenOrPin)
{
    const struct {
        QString address;
        QString shown;
    } cases[] = {
        {u"wss://192.168.1.5:1212/?v=2&purpose=written_test&token=T0k&pin=P1n"_qs, u"wss://192.168.1.5:1212/…"_qs},
        {u"wss://desk.local/?token=T0k"_qs, u"wss://desk.local/…"_qs},
        {u"192.168.1.5:1212"_qs, u"配对地址已隐藏"_qs},
        {u"not a pairing address"_qs, u"配对地址已隐藏"_qs},
        {QString(), u"配对地址已隐藏"_qs},
    };
    for (const auto& test : cases)
        EXPECT_EQ(redactedPairingAddress(test.address), test.shown) << test.address.toStdString();
}

} // namespace
} // namespace vantoro::test
