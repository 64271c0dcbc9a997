#include "pc_relay_rig.h"

#include "platform/pc_relay/pc_relay_network_interface.h"
#include "support/raw_relay_client.h"
#include "support/run_task.h"
#include "utils/json.h"

#include <gtest/gtest.h>

#include <QTcpServer>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;

PcRelayNetworkInterface interface(QString name, QNetworkInterface::InterfaceType type, QStringList addresses,
                                  QNetworkInterface::InterfaceFlags flags = QNetworkInterface::IsUp
                                      | QNetworkInterface::IsRunning)
{
    PcRelayNetworkInterface made{.name = std::move(name), .type = type, .flags = flags};
    for (const QString& address : addresses)
        made.ipv4Addresses.append(QHostAddress(address));
    return made;
}

TEST(PcRelayServerTest, ListensWhereAPhoneOnTheSameNetworkCanReachIt)
{
    using Type = QNetworkInterface::InterfaceType;
    const auto down = QNetworkInterface::InterfaceFlags(QNetworkInterface::IsRunning);
    const auto loopback = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::IsLoopBack;
    const auto tunnel = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::IsPointToPoint;
    struct Case {
        const char* name;
        QList<PcRelayNetworkInterface> interfaces;
        QString chosen;
    };
    const QList<Case> cases{
        {"Wi-Fi before Ethernet",
         {interface(u"eth0"_qs, Type::Ethernet, {u"192.168.1.10"_qs}),
          interface(u"wlan0"_qs, Type::Wifi, {u"10.0.0.7"_qs})},
         u"10.0.0.7"_qs},
        {"private before public",
         {interface(u"eth0"_qs, Type::Ethernet, {u"8.8.4.4"_qs}),
          interface(u"eth1"_qs, Type::Ethernet, {u"172.20.1.2"_qs})},
         u"172.20.1.2"_qs},
        {"container bridges, tunnels, loopback and interfaces that are down are passed over",
         {interface(u"docker0"_qs, Type::Ethernet, {u"172.17.0.1"_qs}),
          interface(u"br-1a2b"_qs, Type::Ethernet, {u"172.18.0.1"_qs}),
          interface(u"veth12"_qs, Type::Ethernet, {u"172.19.0.1"_qs}),
          interface(u"tun0"_qs, Type::Virtual, {u"10.8.0.2"_qs}, tunnel),
          interface(u"lo"_qs, Type::Loopback, {u"127.0.0.1"_qs}, loopback),
          interface(u"wlan0"_qs, Type::Wifi, {u"192.168.5.5"_qs}, down),
          interface(u"eth0"_qs, Type::Ethernet, {u"192.168.0.20"_qs})},
         u"192.168.0.20"_qs},
        {"only a public address", {interface(u"eth0"_qs, Type::Ethernet, {u"203.0.113.9"_qs})}, u"203.0.113.9"_qs},
        {"nothing reachable", {interface(u"lo"_qs, Type::Loopback, {u"127.0.0.1"_qs}, loopback)}, u"none"_qs},
    };
    for (const Case& each : cases) {
        const auto chosen = choosePcRelayBindAddress(each.interfaces);
        EXPECT_EQ(chosen ? chosen->toString() : u"none"_qs, each.chosen) << each.name;
    }

    VirtualClock clock;
    PcRelayServer server({.clock = &clock,
                          .identity = [] { return Result<PcRelayIdentity>(Error{makeFailure<StorageException>(u"unused"_qs)}); },
                          .interfaces = [] { return QList<PcRelayNetworkInterface>(); },
                          .hostRules = {.loopbackAllowed = false},
                          .codec = PcRelayCodec(),
                          .preferredPort = 0});
    const auto started = runTask(server.start(PcRelayWirePurpose::writtenTest));
    ASSERT_TRUE(started.error());
    EXPECT_EQ(started.failure()->toString(), u"SocketException: No reachable non-loopback IPv4 address is available for PC relay"_qs);
    EXPECT_FALSE(server.isListening());
}

TEST(PcRelayServerTest, ATakenPortGivesWayToOneTheSystemChooses)
{
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost));
    PcRelayRig rig;
    PcRelayServer server({.clock = &rig.clock,
                          .identity = [&rig] { return rig.store.identity(); },
                          .interfaces = {},
                          .hostRules = {.loopbackAllowed = true},
                          .codec = PcRelayCodec(),
                          .preferredPort = taken.serverPort()});
    const auto started = runTask(server.start(PcRelayWirePurpose::interview));
    ASSERT_TRUE(started.ok()) << started.failure()->toString().toStdString();
    EXPECT_NE(started.value().port, taken.serverPort());
    EXPECT_GT(started.value().port, 0);
}

TEST(PcRelayServerTest, APairedWrittenTestPhonesRequestsAreAnsweredAsListed)
{
    PcRelayRig rig;
    const PcRelayServerEndpoint endpoint = rig.start(PcRelayWirePurpose::writtenTest);
    RawRelayClient phone;
    ASSERT_TRUE(phone.open(endpoint.pairingInfo().webSocketUri()));
    phone.send(QString::fromStdString(Json{{"action", "hello"},
                                           {"protocol_version", 2},
                                           {"purpose", "written_test"},
                                           {"token", endpoint.token.toStdString()}}
                                          .dump()));
    ASSERT_TRUE(phone.waitForTexts(1));
    struct Row {
        QString request;
        QString answer;
    };
    const QList<Row> rows{
        {uR"({"action":"screenshot","request_id":"  "})"_qs,
         uR"({"type":"error","code":"invalid_request_id","message":"A non-empty request_id is required"})"_qs},
        {uR"({"action":"screenshot","request_id":"a"})"_qs, uR"({"type":"ack","action":"screenshot","request_id":"a"})"_qs},
        {uR"({"action":"recognize","request_id":"b"})"_qs,
         uR"({"type":"error","code":"busy","message":"A screenshot request is already in progress","request_id":"b"})"_qs},
        {uR"({"action":"dance","request_id":"c"})"_qs,
         uR"({"type":"error","code":"unsupported_action","message":"Unsupported PC relay action"})"_qs},
        {u"[1]"_qs, uR"({"type":"error","code":"invalid_message","message":"Message must be a JSON object"})"_qs},
        {u"{"_qs, uR"({"type":"error","code":"invalid_message","message":"Message must be valid JSON"})"_qs},
    };
    for (const Row& row : rows) {
        const qsizetype before = phone.received().size();
        phone.send(row.request);
        ASSERT_TRUE(phone.waitForTexts(before + 1)) << row.request.toStdString();
        EXPECT_EQ(phone.received().back(), row.answer) << row.request.toStdString();
    }
    EXPECT_FALSE(phone.isClosed());
    EXPECT_EQ(rig.commands, (QList<PcRelayCommand>{{.action = u"screenshot"_qs, .requestId = u"a"_qs}}));

    // Only the pending request is answered, once.
    EXPECT_FALSE(rig.server.sendError(u"desktop_screenshot_busy"_qs, u"m"_qs, u"b"_qs));
    EXPECT_TRUE(rig.server.sendError(u"desktop_screenshot_empty"_qs, u"m"_qs, u"a"_qs));
    EXPECT_FALSE(rig.server.sendScreenshot(u"AAAA"_qs, u"a"_qs, u"screenshot"_qs));
}

} // namespace
} // namespace vantoro::test
