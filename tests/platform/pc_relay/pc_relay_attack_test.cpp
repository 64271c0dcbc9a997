#include "pc_relay_rig.h"

#include "platform/pc_relay/pc_relay_client_exception.h"
#include "support/eventually.h"
#include "support/raw_relay_client.h"
#include "support/recording_tcp_proxy.h"
#include "support/run_task.h"
#include "utils/json.h"

#include <gtest/gtest.h>

#include <functional>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;

QUrl socketAddress(const PcRelayServerEndpoint& endpoint)
{
    return endpoint.pairingInfo().webSocketUri();
}

QString hello(const PcRelayServerEndpoint& endpoint, const QString& token, int version)
{
    return QString::fromStdString(Json{{"action", "hello"},
                                       {"protocol_version", version},
                                       {"purpose", wireValue(endpoint.purpose).toStdString()},
                                       {"token", token.toStdString()}}
                                      .dump());
}

QString codeOf(const QString& frame)
{
    const Json parsed = Json::parse(frame.toStdString(), nullptr, false);
    return parsed.is_object() && parsed.contains("code") ? QString::fromStdString(parsed["code"].get<std::string>())
                                                         : frame;
}

// "<error code> <close code>" for a refused socket, "open" for one still open, and the last
// frame's code when there is one.
QString outcomeOf(RawRelayClient& raw)
{
    static_cast<void>(eventually([&] { return raw.isClosed(); }, 2s));
    const QString code = raw.received().isEmpty() ? u"-"_qs : codeOf(raw.received().back());
    return code + u' ' + (raw.isClosed() ? QString::number(raw.closeCode()) : u"open"_qs);
}

TEST(PcRelayAttackTest, EveryUnpairedSocketEndsAsListed)
{
    struct Row {
        const char* name;
        PcRelayWirePurpose purpose;
        std::function<void(PcRelayRig&, RawRelayClient&, const PcRelayServerEndpoint&)> act;
        QString expected;
        // Time that passes between the start and the socket's opening.
        std::chrono::seconds before{};
    };
    const QList<Row> rows{
        {"silence for 5 s", PcRelayWirePurpose::writtenTest,
         [](PcRelayRig& rig, RawRelayClient&, const PcRelayServerEndpoint&) { rig.clock.advance(5s); },
         u"authentication_timeout 1008"_qs},
        {"a request instead of the hello", PcRelayWirePurpose::writtenTest,
         [](PcRelayRig&, RawRelayClient& raw, const PcRelayServerEndpoint&) {
             raw.send(uR"({"action":"screenshot","request_id":"r"})"_qs);
         },
         u"authentication_failed 1008"_qs},
        {"a wrong token", PcRelayWirePurpose::writtenTest,
         [](PcRelayRig&, RawRelayClient& raw, const PcRelayServerEndpoint& endpoint) {
             raw.send(hello(endpoint, QString(43, u'x'), 2));
         },
         u"authentication_failed 1008"_qs},
        {"the written-test version from an interview phone", PcRelayWirePurpose::interview,
         [](PcRelayRig&, RawRelayClient& raw, const PcRelayServerEndpoint& endpoint) {
             raw.send(hello(endpoint, endpoint.token, 2));
         },
         u"authentication_failed 1008"_qs},
        {"the right hello after 300 s", PcRelayWirePurpose::interview,
         [](PcRelayRig& rig, RawRelayClient& raw, const PcRelayServerEndpoint& endpoint) {
             rig.clock.advance(3s);
             raw.send(hello(endpoint, endpoint.token, 1));
         },
         u"pairing_expired 1008"_qs, 297s},
        {"text that is not JSON", PcRelayWirePurpose::interview,
         [](PcRelayRig&, RawRelayClient& raw, const PcRelayServerEndpoint&) { raw.send(u"hello?"_qs); },
         u"invalid_message 1008"_qs},
        {"a 17 KiB message", PcRelayWirePurpose::writtenTest,
         [](PcRelayRig&, RawRelayClient& raw, const PcRelayServerEndpoint&) { raw.send(QString(17 * 1024, u'x')); },
         u"- 1009"_qs},
    };
    for (const Row& row : rows) {
        PcRelayRig rig;
        const PcRelayServerEndpoint endpoint = rig.start(row.purpose);
        rig.clock.advance(row.before);
        RawRelayClient raw;
        ASSERT_TRUE(raw.open(socketAddress(endpoint))) << row.name;
        row.act(rig, raw, endpoint);
        EXPECT_EQ(outcomeOf(raw), row.expected) << row.name;
        EXPECT_TRUE(rig.connectedChanges.isEmpty()) << row.name;
        EXPECT_TRUE(rig.commands.isEmpty()) << row.name;
    }
}

TEST(PcRelayAttackTest, BrowsersAndPlainRequestsAreTurnedAway)
{
    PcRelayRig rig;
    const PcRelayServerEndpoint endpoint = rig.start(PcRelayWirePurpose::writtenTest);
    RawRelayClient page(u"http://example.test"_qs);
    EXPECT_FALSE(page.open(socketAddress(endpoint)));
    const auto refused = rawTlsExchange(static_cast<quint16>(endpoint.port),
                                        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                        "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                        "Sec-WebSocket-Version: 13\r\nOrigin: http://example.test\r\n\r\n");
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->startsWith("HTTP/1.1 403")) << refused->toStdString();

    const auto answer = rawTlsExchange(static_cast<quint16>(endpoint.port),
                                       "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // Not an upgrade: the connection ends without an answer.
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, QByteArray());
}

TEST(PcRelayAttackTest, OnePhoneAtATimeAndNoSocketReplacesIt)
{
    PcRelayRig rig;
    const PcRelayServerEndpoint endpoint = rig.start(PcRelayWirePurpose::writtenTest);
    RawRelayClient early;
    ASSERT_TRUE(early.open(socketAddress(endpoint)));
    const auto phone = rig.pair(endpoint.pairingAddress(), PcRelayWirePurpose::writtenTest);
    ASSERT_TRUE(phone.ok()) << phone.failure()->toString().toStdString();

    RawRelayClient latecomer;
    ASSERT_TRUE(latecomer.open(socketAddress(endpoint)));
    EXPECT_EQ(outcomeOf(latecomer), u"client_already_connected 1008"_qs);
    const auto secondPhone = rig.pair(endpoint.pairingAddress(), PcRelayWirePurpose::writtenTest);
    const auto* refused = dynamic_cast<const PcRelayClientException*>(secondPhone.failure().get());
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->code(), u"client_already_connected"_qs);

    // The socket that came before the phone and never said hello runs out of time; the phone stays.
    rig.clock.advance(5s);
    EXPECT_EQ(outcomeOf(early), u"authentication_timeout 1008"_qs);
    EXPECT_TRUE(phone.value()->isAuthenticated());
    EXPECT_EQ(rig.connectedChanges, QList<bool>{true});
    EXPECT_TRUE(rig.server.sendError(u"x"_qs, u"y"_qs, std::nullopt) == false);
}

TEST(PcRelayAttackTest, AnInterviewPhoneGetsNoScreenshots)
{
    PcRelayRig rig;
    const PcRelayServerEndpoint endpoint = rig.start(PcRelayWirePurpose::interview);
    RawRelayClient raw;
    ASSERT_TRUE(raw.open(socketAddress(endpoint)));
    raw.send(hello(endpoint, endpoint.token, 1));
    ASSERT_TRUE(raw.waitForTexts(1));
    EXPECT_EQ(codeOf(raw.received().front()), raw.received().front()) << "a ready frame has no code";
    for (const QString& request : {uR"({"action":"screenshot","request_id":"r"})"_qs, uR"({"action":"recognize"})"_qs})
        raw.send(request);
    ASSERT_TRUE(raw.waitForTexts(3));
    EXPECT_EQ(codeOf(raw.received()[1]), u"unsupported_action"_qs);
    EXPECT_EQ(codeOf(raw.received()[2]), u"unsupported_action"_qs);
    EXPECT_TRUE(rig.commands.isEmpty());
    EXPECT_FALSE(raw.isClosed());
}

TEST(PcRelayAttackTest, AnAlteredTlsRecordEndsTheConnection)
{
    PcRelayRig rig;
    const PcRelayServerEndpoint endpoint = rig.start(PcRelayWirePurpose::writtenTest);
    RecordingTcpProxy proxy(static_cast<quint16>(endpoint.port));
    const auto phone = rig.pair(PcRelayRig::addressVia(endpoint, proxy.port()), PcRelayWirePurpose::writtenTest);
    ASSERT_TRUE(phone.ok()) << phone.failure()->toString().toStdString();
    bool ended = false;
    const StreamSubscription listening = phone.value()->events().listen({.onData = {}, .onDone = [&] { ended = true; }});

    const qint64 paired = proxy.bytesToTarget();
    proxy.alterToTarget = [paired](QByteArray& chunk, qint64 offset) {
        if (offset == paired && !chunk.isEmpty())
            chunk[chunk.size() - 1] = static_cast<char>(chunk[chunk.size() - 1] ^ 0x01);
    };
    ASSERT_TRUE(phone.value()->requestScreenshotV2(u"r1"_qs).ok());
    EXPECT_TRUE(eventually([&] { return ended; }, 10s));
    EXPECT_TRUE(rig.commands.isEmpty());
    EXPECT_TRUE(eventually([&] { return rig.connectedChanges == QList<bool>{true, false}; }, 10s));
}

} // namespace
} // namespace vantoro::test
