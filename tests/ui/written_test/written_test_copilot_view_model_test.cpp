/*
 * Tests the written test view model on its own, without a screen: pairing with a desktop,
 * requesting screenshots, and ending through errors, a lost connection, disconnecting or disposal.
 * Most tests use a real relay on loopback; a scripted socket server stands in where the desktop
 * has to stay silent or send unusual frames. Timeouts are reached by advancing fake clocks, while
 * waiting for socket traffic uses real time. Failures reach the caller in two ways, as the result
 * of the command or in the view model's error slot, and the tests check which of the two is
 * filled.
 */
#include "platform/pc_relay/pc_relay_codec.h"
#include "platform/pc_relay/pc_relay_identity.h"
#include "support/eventually.h"
#include "support/fake_socket_server.h"
#include "support/test_certificate.h"
#include "ui/written_test/written_test_relay_error_message.h"
#include "ui/written_test/written_test_screenshot_request_exception.h"
#include "written_test_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;

// The pairing address of `address` with one of its parts replaced.
QString alteredAddress(const QString& address, const std::function<void(PcRelayPairingInfo&)>& alter)
{
    // The address is parsed, changed and written out again, so it stays well formed apart from the
    // change. Loopback has to be allowed because the test desktops listen there.
    auto info = PcRelayPairingInfo::parseSecure(address, PcRelayWirePurpose::writtenTest, {.loopbackAllowed = true});
    EXPECT_TRUE(info.ok()) << address.toStdString();
    PcRelayPairingInfo changed = info.value();
    alter(changed);
    return changed.pairingAddress();
}

// Tells apart a command without a result, a success and a failure, so that a failed comparison
// prints which of them it was.
QString failureText(const std::optional<Result<void>>& result)
{
    if (!result)
        return u"none"_qs;
    return result->error() ? result->failure()->toString() : u"ok"_qs;
}

// Empty for no result, for success and for any other kind of failure. Comparing it with a reason
// therefore also proves that the request has ended with a screenshot exception.
std::optional<WrittenTestScreenshotRequestFailure> requestFailure(const std::optional<Result<void>>& result)
{
    if (!result || !result->error())
        return std::nullopt;
    const auto* failed = dynamic_cast<const WrittenTestScreenshotRequestException*>(result->failure().get());
    return failed ? std::optional(failed->failure()) : std::nullopt;
}

QStringList actionsOf(const RecordingAnalytics& analytics)
{
    QStringList actions;
    // An event without a result leaves the blank at the end, as in "screenshot_requested ".
    for (const auto& [event, properties] : analytics.events)
        actions.append(properties.value(u"action"_qs).toString() + u' ' + properties.value(u"result"_qs).toString());
    return actions;
}

// A phone paired with the desktop's relay for a written test.
struct PairedPhone {
    PairedPhone()
    {
        // Pairs completely before the test body starts, using the real handshake. The address is
        // kept so that a test can apply it again.
        address = desktop.start();
        EXPECT_TRUE(viewModel->applyPairingAddress(address, WrittenTestPairingSource::paste));
        const Result<void> connected = runTask(viewModel->connectToPc());
        EXPECT_TRUE(connected.ok()) << connected.toString().toStdString();
    }

    // Starts a screenshot request; the command runs until the request ends.
    void request() { m_running.emplace_back(viewModel->requestScreenshot()->execute()); }
    [[nodiscard]] bool requestEnded() const { return !viewModel->requestScreenshot()->running(); }
    [[nodiscard]] const std::optional<Result<void>>& requestResult() const
    {
        return viewModel->requestScreenshot()->result();
    }

    WrittenTestDesktop desktop;
    WrittenTestPhone phone;
    // Built from `phone` and therefore declared after it: it is created later and destroyed
    // earlier.
    std::unique_ptr<WrittenTestCopilotViewModel> viewModel = phone.viewModel();
    QString address;

private:
    // The commands' tasks are kept for as long as the test runs. Declared last, they are released
    // before the view model they work on.
    std::vector<QCoro::Task<void>> m_running;
};

TEST(WrittenTestCopilotViewModelTest, TheDesktopsAnswerToTheConnectDecidesWhetherTheAddressIsKept)
{
    struct Row {
        const char* name;
        std::function<QString(WrittenTestDesktop&, const QString&)> prepare;
        QString code;
        bool addressKept;
    };
    // Each row prepares an address and names the code expected from connecting, empty for success,
    // and whether the address is kept for another try.
    const QList<Row> rows{
        {"connected", [](WrittenTestDesktop&, const QString& address) { return address; }, QString(), false},
        {"expired",
         [](WrittenTestDesktop& desktop, const QString& address) {
             // The desktop's clock is moved on after the address was made, so the address is too
             // old by the time the phone uses it.
             desktop.clock.advance(301s);
             return address;
         },
         u"pairing_expired"_qs, false},
        {"wrong token",
         [](WrittenTestDesktop&, const QString& address) {
             return alteredAddress(address, [](PcRelayPairingInfo& info) { info.token = QString(43, u'x'); });
         },
         u"authentication_failed"_qs, false},
        {"certificate not pinned",
         [](WrittenTestDesktop&, const QString& address) {
             return alteredAddress(address, [](PcRelayPairingInfo& info) {
                 // The pin belongs to another certificate than the one the desktop presents. The
                 // phone gives up by itself, without a verdict from the desktop, and so keeps the
                 // address.
                 info.certificatePin = pcRelayCertificatePin(TestCertificate::instance().certificate);
             });
         },
         u"connection_failed"_qs, true},
    };
    for (const Row& row : rows) {
        WrittenTestDesktop desktop;
        WrittenTestPhone phone;
        const auto viewModel = phone.viewModel();
        const QString address = row.prepare(desktop, desktop.start());
        ASSERT_TRUE(viewModel->applyPairingAddress(address, WrittenTestPairingSource::scan)) << row.name;
        EXPECT_EQ(viewModel->pairingStatus(), WrittenTestPairingStatus::ready) << row.name;

        const Result<void> connected = runTask(viewModel->connectToPc());

        EXPECT_FALSE(viewModel->isConnecting()) << row.name;
        // The endpoint stays known after success and failure alike, even where the address itself
        // is dropped.
        EXPECT_EQ(viewModel->networkConnectionEndpoint(),
                  desktop.endpoint.host + u':' + QString::number(desktop.endpoint.port))
            << row.name;
        EXPECT_EQ(viewModel->holdsPairingAddress(), row.addressKept) << row.name;
        if (row.code.isEmpty()) {
            EXPECT_TRUE(connected.ok()) << row.name << connected.toString().toStdString();
            EXPECT_TRUE(viewModel->isConnected());
            EXPECT_EQ(viewModel->pairingStatus(), WrittenTestPairingStatus::connected);
            // The click is recorded without a result and the outcome with one. The source passed
            // when the address was applied goes along with the click.
            EXPECT_EQ(
                actionsOf(phone.analytics),
                (QStringList{u"written_test_pc_connect_clicked "_qs, u"written_test_pc_connect_result success"_qs}));
            EXPECT_EQ(phone.analytics.events.front().second.value(u"pairing_source"_qs), u"scan"_qs);
            continue;
        }
        ASSERT_TRUE(connected.error()) << row.name;
        EXPECT_FALSE(viewModel->isConnected()) << row.name;
        EXPECT_EQ(viewModel->pairingStatus(), WrittenTestPairingStatus::failed) << row.name;
        EXPECT_EQ(viewModel->pairingErrorCode(), row.code) << row.name;
        EXPECT_EQ(actionsOf(phone.analytics).last(), u"written_test_pc_connect_result failure"_qs) << row.name;
        // Only a kept address can be tried again.
        const Result<void> again = runTask(viewModel->connectToPc());
        ASSERT_TRUE(again.error()) << row.name;
        // Connecting again fails in every row that gets here. The "not set" text must appear
        // exactly when the address was dropped; with a kept address a new attempt is made and
        // fails for another reason.
        EXPECT_EQ(again.failure()->toString() == u"Exception: Network connection URL is not set"_qs, !row.addressKept)
            << row.name << again.failure()->toString().toStdString();
    }
}

TEST(WrittenTestCopilotViewModelTest, ASilentDesktopFailsTheConnectAfterFiveSecondsAndKeepsTheAddress)
{
    // Accepts the secure connection but never answers, so the phone waits for the reply to its
    // first message.
    FakeSocketServer silent{QWebSocketServer::SecureMode};
    WrittenTestPhone phone;
    const auto viewModel = phone.viewModel();
    const QString address
        = PcRelayPairingInfo{.host = u"127.0.0.1"_qs,
                             .port = silent.baseUrl().port(),
                             .protocolVersion = 2,
                             .purpose = PcRelayWirePurpose::writtenTest,
                             .token = QString(43, u't'),
                             .certificatePin = pcRelayCertificatePin(TestCertificate::instance().certificate)}
              .pairingAddress();
    ASSERT_TRUE(viewModel->applyPairingAddress(address, WrittenTestPairingSource::paste));

    std::optional<Result<void>> outcome;
    // Model and target are passed as parameters because a coroutine keeps copies of those in its
    // frame. Captures would live in the temporary lambda, which is gone after this statement.
    auto connecting = [](WrittenTestCopilotViewModel* model, std::optional<Result<void>>* out) -> QCoro::Task<void> {
        out->emplace(co_await model->connectToPc());
    }(viewModel.get(), &outcome);
    // One received text means the phone has connected and sent its greeting, so its wait for the
    // answer is what the clock will cut short.
    ASSERT_TRUE(eventually([&] { return silent.receivedTexts().size() == 1; }, 5s));
    EXPECT_TRUE(viewModel->isConnecting());
    EXPECT_EQ(viewModel->pairingStatus(), WrittenTestPairingStatus::connecting);
    // A second connect while the first runs is refused.
    const Result<void> second = runTask(viewModel->connectToPc());
    EXPECT_EQ(second.failure()->toString(), u"Exception: PC connection is already in progress"_qs);
    // Applying an address is refused as well while a connection is being made, so the running
    // attempt keeps its own.
    EXPECT_FALSE(viewModel->applyPairingAddress(address, WrittenTestPairingSource::scan));

    // Five seconds on the phone's fake clock pass at once; the five seconds given to eventually()
    // are only a real limit for the test.
    phone.api.clock.advance(5s);
    ASSERT_TRUE(eventually([&] { return outcome.has_value(); }, 5s));
    EXPECT_TRUE(outcome->error());
    EXPECT_EQ(viewModel->pairingErrorCode(), u"authentication_timeout"_qs);
    // No answer is not a refusal, so the address may be tried again.
    EXPECT_TRUE(viewModel->holdsPairingAddress());
    EXPECT_EQ(writtenTestRelayErrorMessage(viewModel->pairingErrorCode()),
              writtenTestRelayErrorMessage(u"authentication_timeout"_qs));
}

TEST(WrittenTestCopilotViewModelTest, AnAddressThatIsNotAWrittenTestPairingFailsThePairing)
{
    WrittenTestDesktop desktop;
    WrittenTestPhone phone;
    const auto viewModel = phone.viewModel();
    // A valid pairing address in every other respect, but made out for an interview.
    const QString interview = alteredAddress(desktop.start(), [](PcRelayPairingInfo& info) {
        info.purpose = PcRelayWirePurpose::interview;
        info.protocolVersion = 1;
    });
    // The wrong purpose, an unencrypted scheme and an empty text all end in the same state and
    // code, and no endpoint is remembered.
    for (const QString& address : {interview, u"ws://127.0.0.1:1212/"_qs, QString()}) {
        EXPECT_FALSE(viewModel->applyPairingAddress(address, WrittenTestPairingSource::paste));
        EXPECT_EQ(viewModel->pairingStatus(), WrittenTestPairingStatus::failed);
        EXPECT_EQ(viewModel->pairingErrorCode(), u"invalid_pairing_address"_qs);
        EXPECT_FALSE(viewModel->networkConnectionEndpoint());
    }
    // A refused address is not stored, so connecting finds nothing to use.
    EXPECT_EQ(runTask(viewModel->connectToPc()).failure()->toString(),
              u"Exception: Network connection URL is not set"_qs);
}

TEST(WrittenTestCopilotViewModelTest, AScreenshotIsHandedOutOnce)
{
    PairedPhone paired;
    paired.request();
    EXPECT_FALSE(paired.requestEnded());
    ASSERT_TRUE(eventually([&] { return paired.requestEnded(); }, 5s));
    EXPECT_EQ(failureText(paired.requestResult()), u"ok"_qs);
    // The first call returns the image and clears it, so the second finds nothing. A reader that
    // needs the image twice has to keep it.
    EXPECT_EQ(paired.viewModel->getLatestScreenshotData(),
              ScriptedScreenshotHost::dataAddressOf(paired.desktop.shots.image));
    EXPECT_EQ(paired.viewModel->getLatestScreenshotData(), std::nullopt);
    EXPECT_EQ(actionsOf(paired.phone.analytics).last(), u"screenshot_requested "_qs);
    EXPECT_EQ(paired.phone.analytics.events.last().second.value(u"algo_language"_qs), u"python"_qs);
}

TEST(WrittenTestCopilotViewModelTest, AnUnansweredRequestTimesOutAfterNineSecondsAndItsLateFrameIsIgnored)
{
    PairedPhone paired;
    // Makes the desktop hold back its capture, so the request stays open until the clock ends it.
    paired.desktop.shots.holdCapture = true;
    QStringList sent;
    const StreamSubscription desktopEvents = paired.desktop.service->screenshotEvents().listen(
        {.onData = [&](const DesktopPcRelayScreenshotEvent&) { sent.append(u"sent"_qs); }});
    paired.request();
    // Time is moved only once the desktop has been asked, which proves that the request went out
    // before its timeout.
    ASSERT_TRUE(eventually([&] { return !paired.desktop.shots.methodsCalled().isEmpty(); }, 5s));
    // One millisecond short of nine seconds the request still runs; the next one makes it 9000 ms
    // and ends it, with no real waiting.
    paired.phone.api.clock.advance(8999ms);
    EXPECT_FALSE(paired.requestEnded());
    paired.phone.api.clock.advance(1ms);
    ASSERT_TRUE(paired.requestEnded());
    EXPECT_EQ(requestFailure(paired.requestResult()), WrittenTestScreenshotRequestFailure::timeout);

    paired.desktop.shots.holdCapture = false;
    // Lets the capture finish after the phone has given up. The event counted above tells when the
    // desktop has sent the late frame.
    paired.desktop.shots.releaseCapture();
    ASSERT_TRUE(eventually([&] { return sent.size() == 1; }, 5s));
    // The next screenshot comes behind the late one on the same socket.
    paired.request();
    ASSERT_TRUE(eventually([&] { return paired.requestEnded(); }, 5s));
    EXPECT_EQ(failureText(paired.requestResult()), u"ok"_qs);
    EXPECT_TRUE(paired.viewModel->getLatestScreenshotData());
    // A single image was kept although two frames were sent, so the late one was dropped.
    EXPECT_EQ(paired.viewModel->getLatestScreenshotData(), std::nullopt);
}

TEST(WrittenTestCopilotViewModelTest, TheDesktopsErrorFrameForTheRequestEndsIt)
{
    struct Row {
        const char* code;
        WrittenTestScreenshotRequestFailure failure;
    };
    // The code in the desktop's frame decides the reason: a disconnected client counts as
    // disconnected, a denied permission as a failed send.
    for (const Row& row : {Row{"desktop_screenshot_permission_denied", WrittenTestScreenshotRequestFailure::sendFailed},
                           Row{"pc_relay_client_disconnected", WrittenTestScreenshotRequestFailure::disconnected}}) {
        PairedPhone paired;
        paired.desktop.shots.captureAnswer = MethodResult::error(QString::fromLatin1(row.code), u"no capture"_qs);
        paired.request();
        ASSERT_TRUE(eventually([&] { return paired.requestEnded(); }, 5s)) << row.code;
        EXPECT_EQ(requestFailure(paired.requestResult()), row.failure) << row.code;
        const auto* failed
            = dynamic_cast<const WrittenTestScreenshotRequestException*>(paired.requestResult()->failure().get());
        EXPECT_EQ(failed->code(), QString::fromLatin1(row.code));
        EXPECT_EQ(failed->message(), u"no capture"_qs);
        // The failure belongs to the request and is reported in its result alone. The error slot
        // stays empty and the connection stays up.
        EXPECT_EQ(paired.viewModel->errorCode(), std::nullopt) << row.code;
        EXPECT_TRUE(paired.viewModel->isConnected()) << row.code;
    }
}

TEST(WrittenTestCopilotViewModelTest, FramesForOtherRequestsAreIgnoredAndAnErrorWithoutIdFillsTheErrorSlot)
{
    // Frames the desktop program never sends, from a scripted desktop.
    FakeSocketServer desktop{QWebSocketServer::SecureMode};
    const PcRelayCodec codec;
    QObject context;
    // The greeting is answered with a ready frame. Any other frame gets three replies: a
    // screenshot and an error whose id has an "x" added, so that they match no request, and then
    // an error without an id. `context` is declared after the codec, so it goes first and cuts the
    // connection to this lambda.
    QObject::connect(&desktop, &FakeSocketServer::textReceived, &context, [&](const QString& text) {
        const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
        if (frame.value(u"action"_qs) == u"hello"_qs) {
            desktop.sendText(codec.encodeReady(2, PcRelayWirePurpose::writtenTest));
            return;
        }
        const QString id = frame.value(u"request_id"_qs).toString();
        desktop.sendText(codec.encodeScreenshotMessage(u"b3RoZXI="_qs, id + u'x', u"screenshot"_qs));
        desktop.sendText(codec.encodeError(u"other_request"_qs, u"not yours"_qs, id + u'x'));
        desktop.sendText(codec.encodeError(u"screen_locked"_qs, u"The screen is locked"_qs));
    });
    WrittenTestPhone phone;
    const auto viewModel = phone.viewModel();
    ASSERT_TRUE(viewModel->applyPairingAddress(
        PcRelayPairingInfo{.host = u"127.0.0.1"_qs,
                           .port = desktop.baseUrl().port(),
                           .protocolVersion = 2,
                           .purpose = PcRelayWirePurpose::writtenTest,
                           .token = QString(43, u't'),
                           .certificatePin = pcRelayCertificatePin(TestCertificate::instance().certificate)}
            .pairingAddress(),
        WrittenTestPairingSource::paste));
    ASSERT_TRUE(runTask(viewModel->connectToPc()).ok());

    auto requesting = viewModel->requestScreenshot()->execute();
    // The error without an id is sent last, so once it has arrived the two frames for other
    // requests have been handled too.
    ASSERT_TRUE(eventually([&] { return viewModel->errorCode().has_value(); }, 5s));
    EXPECT_EQ(viewModel->errorCode(), WrittenTestCopilotViewModel::kDesktopError);
    EXPECT_EQ(viewModel->errorMessage(), u"The screen is locked"_qs);
    EXPECT_EQ(viewModel->errorRelayCode(), u"screen_locked"_qs);
    // An error without an id is not tied to the request, which therefore goes on waiting.
    EXPECT_TRUE(viewModel->requestScreenshot()->running());
    EXPECT_EQ(viewModel->getLatestScreenshotData(), std::nullopt);
    EXPECT_TRUE(viewModel->isConnected());
    // Ends the open request, so the command has a result to check.
    viewModel->dispose();
    EXPECT_EQ(requestFailure(viewModel->requestScreenshot()->result()),
              WrittenTestScreenshotRequestFailure::disconnected);
}

TEST(WrittenTestCopilotViewModelTest, TheLostConnectionEndsTheRequestOrFillsTheErrorSlot)
{
    // Run once with a request open and once without, because that decides where the loss is
    // reported.
    for (const bool pending : {true, false}) {
        PairedPhone paired;
        QSignalSpy changes(paired.viewModel.get(), &WrittenTestCopilotViewModel::changed);
        if (pending) {
            paired.desktop.shots.holdCapture = true;
            paired.request();
            // The request has to be with the desktop before the relay stops; otherwise the loss
            // could come before it was sent.
            ASSERT_TRUE(eventually([&] { return !paired.desktop.shots.methodsCalled().isEmpty(); }, 5s));
        }
        runTask(paired.desktop.service->stop());
        ASSERT_TRUE(eventually([&] { return !paired.viewModel->isConnected(); }, 5s)) << pending;
        EXPECT_EQ(paired.viewModel->pairingStatus(), WrittenTestPairingStatus::failed);
        EXPECT_EQ(paired.viewModel->pairingErrorCode(), u"connection_lost"_qs);
        // The address is dropped, so there is no retry after a loss, but the endpoint is still
        // there to be shown.
        EXPECT_FALSE(paired.viewModel->holdsPairingAddress());
        EXPECT_TRUE(paired.viewModel->networkConnectionEndpoint());
        EXPECT_GE(changes.size(), 1);
        if (pending) {
            ASSERT_TRUE(paired.requestEnded());
            // The open request carries the news in its own result, so the slot stays empty and the
            // loss is not reported twice.
            EXPECT_EQ(requestFailure(paired.requestResult()), WrittenTestScreenshotRequestFailure::disconnected);
            EXPECT_EQ(paired.viewModel->errorCode(), std::nullopt);
        } else {
            // With no request to end, the slot is the only place for the loss, and it stays filled
            // until it is consumed.
            EXPECT_EQ(paired.viewModel->errorCode(), WrittenTestCopilotViewModel::kConnectionEndedError);
            paired.viewModel->consumeError();
            EXPECT_EQ(paired.viewModel->errorCode(), std::nullopt);
        }
        // A request without a connection fails at once.
        paired.request();
        // Checked without waiting: the request fails before anything asynchronous happens.
        EXPECT_EQ(requestFailure(paired.requestResult()), WrittenTestScreenshotRequestFailure::disconnected);
    }
}

TEST(WrittenTestCopilotViewModelTest, DisconnectingEndsTheRequestAndLeavesThePhoneUnpaired)
{
    PairedPhone paired;
    paired.desktop.shots.holdCapture = true;
    paired.request();
    ASSERT_TRUE(eventually([&] { return !paired.desktop.shots.methodsCalled().isEmpty(); }, 5s));

    // Leaving on purpose also ends the open request as disconnected, but unlike a loss it leads to
    // idle instead of failed, clears the endpoint and fills no error slot.
    EXPECT_TRUE(runTask(paired.viewModel->disconnectFromPc()).ok());

    EXPECT_EQ(requestFailure(paired.requestResult()), WrittenTestScreenshotRequestFailure::disconnected);
    EXPECT_EQ(paired.viewModel->pairingStatus(), WrittenTestPairingStatus::idle);
    EXPECT_FALSE(paired.viewModel->networkConnectionEndpoint());
    EXPECT_EQ(paired.viewModel->errorCode(), std::nullopt);
    // The same address may be applied again at once; the desktop still takes it.
    EXPECT_TRUE(paired.viewModel->applyPairingAddress(paired.address, WrittenTestPairingSource::paste));
}

TEST(WrittenTestCopilotViewModelTest, AfterDisposalNothingNotifiesAndALateConnectIsClosed)
{
    WrittenTestDesktop desktop;
    WrittenTestPhone phone;
    const auto viewModel = phone.viewModel();
    ASSERT_TRUE(viewModel->applyPairingAddress(desktop.start(), WrittenTestPairingSource::paste));
    std::optional<Result<void>> outcome;
    auto connecting = [](WrittenTestCopilotViewModel* model, std::optional<Result<void>>* out) -> QCoro::Task<void> {
        out->emplace(co_await model->connectToPc());
    }(viewModel.get(), &outcome);
    // Created after the connect has begun, so it counts only what is signalled from here on, and
    // that has to be nothing.
    QSignalSpy changes(viewModel.get(), &WrittenTestCopilotViewModel::changed);
    viewModel->dispose();
    // Disposing twice is allowed; the second call must not signal or fail.
    viewModel->dispose();
    ASSERT_TRUE(eventually([&] { return outcome.has_value(); }, 5s));
    // The connect already under way still finishes, and its caller gets a failure saying why, not
    // a connection.
    EXPECT_EQ(failureText(outcome), u"Exception: Written test session was disposed"_qs);
    EXPECT_FALSE(viewModel->isConnected());
    // Each of these calls would normally change something. After disposal they must neither
    // signal, nor add an answer, nor send a request to the service.
    viewModel->consumeError();
    viewModel->setMode(WrittenTestRequestQuestionType::algorithm);
    viewModel->processImage(ScriptedScreenshotHost::dataAddressOf(desktop.shots.image));
    EXPECT_EQ(changes.size(), 0);
    EXPECT_TRUE(viewModel->writtenQuestionAnswers().isEmpty());
    EXPECT_EQ(phone.api.service.requests().size(), 0u);
}

} // namespace
} // namespace vantoro::test
