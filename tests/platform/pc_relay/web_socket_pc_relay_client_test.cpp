#include "platform/pc_relay/pc_relay_client_exception.h"
#include "platform/pc_relay/pc_relay_identity.h"
#include "platform/pc_relay/web_socket_pc_relay_client.h"
#include "support/eventually.h"
#include "support/fake_socket_server.h"
#include "support/test_certificate.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;

using Connected = Result<std::shared_ptr<WebSocketPcRelayClient>>;

// A scripted desktop: any TLS web socket server whose certificate the address pins.
struct ScriptedDesktop {
    FakeSocketServer server{QWebSocketServer::SecureMode};
    VirtualClock clock;

    [[nodiscard]] QString address() const
    {
        return PcRelayPairingInfo{.host = u"127.0.0.1"_qs,
                                  .port = server.baseUrl().port(),
                                  .protocolVersion = 2,
                                  .purpose = PcRelayWirePurpose::writtenTest,
                                  .token = QString(43, u't'),
                                  .certificatePin = pcRelayCertificatePin(TestCertificate::instance().certificate)}
            .pairingAddress();
    }
};

QCoro::Task<void> keepOutcome(QCoro::Task<Connected> connecting, std::optional<Connected>* outcome)
{
    outcome->emplace(co_await std::move(connecting));
}

QString codeOf(const std::optional<Connected>& outcome)
{
    if (!outcome)
        return u"pending"_qs;
    if (outcome->ok())
        return u"ok"_qs;
    const auto* refused = dynamic_cast<const PcRelayClientException*>(outcome->failure().get());
    return refused ? refused->code() + u' ' + refused->message() : outcome->failure()->toString();
}

TEST(WebSocketPcRelayClientTest, TheHandshakeEndsAsTheDesktopAnswers)
{
    struct Row {
        const char* name;
        QStringList answers;
        QString expected;
    };
    const QList<Row> rows{
        {"ready", {uR"({"type":"ready","protocol_version":2,"purpose":"written_test"})"_qs}, u"ok"_qs},
        {"expired",
         {uR"({"type":"error","code":"pairing_expired","message":"The pairing code has expired"})"_qs},
         u"pairing_expired The pairing code has expired"_qs},
        {"another version",
         {uR"({"type":"ready","protocol_version":1,"purpose":"interview"})"_qs},
         u"protocol_mismatch Desktop returned an incompatible PC relay protocol"_qs},
        {"frames before the answer",
         {uR"({"type":"ack","action":"screenshot","request_id":"x"})"_qs, u"not json"_qs,
          uR"({"type":"ready","protocol_version":2,"purpose":"written_test"})"_qs},
         u"FormatException: A PC relay frame is not JSON"_qs},
    };
    for (const Row& row : rows) {
        ScriptedDesktop desktop;
        QObject context;
        QObject::connect(&desktop.server, &FakeSocketServer::textReceived, &context, [&](const QString&) {
            for (const QString& answer : row.answers)
                desktop.server.sendText(answer);
        });
        std::optional<Connected> outcome;
        auto connecting = keepOutcome(WebSocketPcRelayClient::connectPairingAddress(
                                          desktop.address(), PcRelayWirePurpose::writtenTest, desktop.clock,
                                          {.loopbackAllowed = true}),
                                      &outcome);
        ASSERT_TRUE(eventually([&] { return outcome.has_value(); }, 5s)) << row.name;
        EXPECT_EQ(codeOf(outcome), row.expected) << row.name;
        ASSERT_EQ(desktop.server.receivedTexts().size(), 1) << row.name;
        EXPECT_EQ(desktop.server.receivedTexts().front(),
                  uR"({"action":"hello","protocol_version":2,"purpose":"written_test","token":")"_qs + QString(43, u't')
                      + uR"("})"_qs);
        if (row.expected != u"ok"_qs) {
            EXPECT_TRUE(eventually([&] { return desktop.server.closedConnections() == 1; }, 5s)) << row.name;
        }
    }
}

TEST(WebSocketPcRelayClientTest, ASilentDesktopFailsTheHandshakeAfterFiveSeconds)
{
    ScriptedDesktop desktop;
    std::optional<Connected> outcome;
    auto connecting = keepOutcome(WebSocketPcRelayClient::connectPairingAddress(
                                      desktop.address(), PcRelayWirePurpose::writtenTest, desktop.clock,
                                      {.loopbackAllowed = true}),
                                  &outcome);
    ASSERT_TRUE(eventually([&] { return desktop.server.receivedTexts().size() == 1; }, 5s));
    desktop.clock.advance(4999ms);
    EXPECT_FALSE(outcome.has_value());
    desktop.clock.advance(1ms);
    ASSERT_TRUE(eventually([&] { return outcome.has_value(); }, 5s));
    EXPECT_EQ(codeOf(outcome), u"authentication_timeout Pairing authentication timed out"_qs);
    EXPECT_TRUE(eventually([&] { return desktop.server.closedConnections() == 1; }, 5s));
}

TEST(WebSocketPcRelayClientTest, AFrameThatCannotBeReadIsAnErrorAndLaterFramesStillArrive)
{
    ScriptedDesktop desktop;
    QObject context;
    QObject::connect(&desktop.server, &FakeSocketServer::textReceived, &context, [&](const QString&) {
        desktop.server.sendText(uR"({"type":"ready","protocol_version":2,"purpose":"written_test"})"_qs);
    });
    std::optional<Connected> outcome;
    auto connecting = keepOutcome(WebSocketPcRelayClient::connectPairingAddress(
                                      desktop.address(), PcRelayWirePurpose::writtenTest, desktop.clock,
                                      {.loopbackAllowed = true}),
                                  &outcome);
    ASSERT_TRUE(eventually([&] { return outcome.has_value(); }, 5s));
    ASSERT_EQ(codeOf(outcome), u"ok"_qs);

    QStringList seen;
    const StreamSubscription listening = outcome->value()->events().listen({
        .onData = [&](const PcRelayEvent& event) { seen.append(QString::number(event.index())); },
        .onError = [&](const Failure&) { seen.append(u"error"_qs); },
    });
    desktop.server.sendText(u"{broken"_qs);
    desktop.server.sendText(uR"({"type":"ack","action":"screenshot","request_id":"r"})"_qs);
    ASSERT_TRUE(eventually([&] { return seen.size() == 2; }, 5s));
    EXPECT_EQ(seen, (QStringList{u"error"_qs, u"1"_qs}));
    EXPECT_EQ(outcome->value()->requestScreenshotV2(u"  "_qs).failure()->toString(),
              u"Exception: Invalid argument (requestId): must not be empty"_qs);
}

} // namespace
} // namespace vantoro::test
