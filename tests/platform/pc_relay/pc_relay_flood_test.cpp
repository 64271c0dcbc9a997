#include "lan_neighbour.h"
#include "pc_relay_rig.h"
#include "platform/pc_relay/pc_relay_client_exception.h"
#include "support/eventually.h"

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;
using Move = LanNeighbour::Move;
using Paired = Result<std::shared_ptr<WebSocketPcRelayClient>>;

QCoro::Task<void> pairInto(PcRelayRig* rig, QString address, std::optional<Paired>* outcome)
{
    PcRelayHostRules loopback{.loopbackAllowed = true};
    outcome->emplace(co_await WebSocketPcRelayClient::connectPairingAddress(
        std::move(address), PcRelayWirePurpose::writtenTest, rig->clock, std::move(loopback)));
}

// Pairs the phone on the event loop the neighbour also uses. A relay that never answers lets the
// phone's own limits pass, so the phone fails as it would on a real network instead of waiting.
Paired pairThePhone(PcRelayRig& rig, const PcRelayServerEndpoint& endpoint)
{
    std::optional<Paired> outcome;
    QCoro::Task<void> pairing = pairInto(&rig, endpoint.pairingAddress(), &outcome);
    for (int limit = 0; limit < 3 && !eventually([&] { return outcome.has_value(); }, 10s); ++limit)
        rig.clock.advance(5s);
    if (!outcome)
        throw std::runtime_error("the phone's pairing never ended");
    return *outcome;
}

std::string describePairing(const Paired& paired)
{
    return paired.error() ? paired.failure()->toString().toStdString() : "paired";
}

TEST(PcRelayFloodTest, APhonePairsWhileANeighbourFloodsTheRelay)
{
    struct Flood {
        const char* name;
        Move move;
        int inFlight;
        int total;
        // The phone comes once the whole flood was sent, else while it goes on.
        bool after;
    };
    const QList<Flood> floods{
        {"connections that close before TLS", Move::closeBeforeTls, 40, 40, true},
        {"idle connections", Move::stayIdle, 100, 100, false},
        {"web socket opens", Move::openWebSocket, 40, 1000, false},
    };
    for (const Flood& flood : floods) {
        PcRelayRig rig;
        const PcRelayServerEndpoint endpoint = rig.start(PcRelayWirePurpose::writtenTest);
        LanNeighbour neighbour(static_cast<quint16>(endpoint.port));
        neighbour.keepOpening(flood.move, flood.inFlight, flood.total);
        if (flood.after) {
            ASSERT_TRUE(eventually([&] { return neighbour.ended() == flood.total; }, 20s)) << flood.name;
        }

        const Paired phone = pairThePhone(rig, endpoint);
        EXPECT_TRUE(phone.ok() && phone.value()->isAuthenticated()) << flood.name << ": " << describePairing(phone);
        EXPECT_EQ(rig.connectedChanges, QList<bool>{true}) << flood.name;

        // A few of the neighbour's connections wait at a time, and not for long.
        EXPECT_TRUE(eventually([&] { return neighbour.opened() - neighbour.ended() <= 4; }, 20s))
            << flood.name << ": " << neighbour.opened() - neighbour.ended() << " still open";
        rig.clock.advance(5s);
        EXPECT_TRUE(eventually([&] { return neighbour.ended() == flood.total; }, 20s))
            << flood.name << ": " << flood.total - neighbour.ended() << " outlived their time";
        EXPECT_EQ(rig.connectedChanges, QList<bool>{true}) << flood.name;
    }
}

TEST(PcRelayFloodTest, APeerWaitsLongerAfterEachWrongHelloWhileThePhonePairs)
{
    PcRelayRig rig;
    const PcRelayServerEndpoint endpoint = rig.start(PcRelayWirePurpose::writtenTest);
    LanNeighbour neighbour(static_cast<quint16>(endpoint.port));
    const auto attempt = [&] {
        const int number = neighbour.open(Move::sendWrongHello);
        EXPECT_TRUE(eventually([&] { return neighbour.visit(number).ended; }, 10s));
        return neighbour.visit(number);
    };
    // Refused at the door: the relay spends no TLS handshake on it.
    const auto turnedAway = [](const LanNeighbour::Visit& visit) { return !visit.encrypted; };
    const auto refused = [](const LanNeighbour::Visit& visit) {
        return visit.upgraded && visit.frames.contains("authentication_failed");
    };

    EXPECT_TRUE(refused(attempt()));
    EXPECT_TRUE(turnedAway(attempt()));
    rig.clock.advance(1s);
    EXPECT_TRUE(refused(attempt()));
    rig.clock.advance(1s);
    EXPECT_TRUE(turnedAway(attempt())) << "the second failure costs 2 s";

    const Paired phone = pairThePhone(rig, endpoint);
    ASSERT_TRUE(phone.ok()) << describePairing(phone);

    rig.clock.advance(1s);
    const LanNeighbour::Visit late = attempt();
    EXPECT_TRUE(late.encrypted);
    EXPECT_TRUE(late.frames.contains("client_already_connected")) << late.frames.toStdString();
    EXPECT_EQ(rig.connectedChanges, QList<bool>{true});
}

} // namespace
} // namespace vantoro::test
