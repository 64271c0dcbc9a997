/*
 * Checks how opening a phone relay chains two steps, opening a socket to the desktop and attaching
 * a client to it, with scripted coroutines in place of both. The channel from the first step
 * passes by ownership into the second, together with the pairing. A failure at either step must
 * reach the caller unchanged, and a failed socket must keep the client step from running.
 * relayRefusal() then picks out the failures that are the desktop's own refusal.
 */
#include "application/phone_relay/open_phone_relay.h"
#include "application/phone_relay/relay_refusal.h"
#include "support/run_task.h"
#include "utils/delete_later.h"
#include "utils/general_exception.h"
#include "utils/timeout_exception.h"

#include <QWebSocket>

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

// Records what the client step was given. The channel is kept as an address to compare and must
// not be dereferenced: scriptedClient() owns the real one and lets it go when it ends.
struct MadeClient {
    WebSocketChannel* channel = nullptr;
    PcRelayPairingInfo info;
};

// Each step of an opening as a case scripts it: null opens or makes the client.
struct OpeningCase {
    const char* name;
    Failure socketFailure;
    Failure clientFailure;
    // 0 where the socket fails, since there is then nothing to attach a client to, and 1
    // otherwise.
    int clientCalls;
    std::optional<QString> refusalCode;
};

QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>> scriptedSocket(Failure failure, WebSocketChannel** opened)
{
    if (failure)
        co_return Error{failure};
    // An unconnected socket is enough, because the test compares only which channel arrives.
    auto channel = std::make_unique<WebSocketChannel>(std::unique_ptr<QWebSocket, DeleteLater>(new QWebSocket));
    *opened = channel.get();
    co_return Ok{std::move(channel)};
}

QCoro::Task<Result<std::shared_ptr<MadeClient>>>
scriptedClient(Failure failure, std::unique_ptr<WebSocketChannel> channel, PcRelayPairingInfo info)
{
    if (failure)
        co_return Error{failure};
    co_return Ok{std::make_shared<MadeClient>(MadeClient{.channel = channel.get(), .info = std::move(info)})};
}

TEST(OpenPhoneRelayTest, EachStepsFailureReachesTheCallerAsItIsAndOnlyTheDesktopsIsARefusal)
{
    const PcRelayPairingInfo pairing{.host = u"192.168.1.20"_qs, .port = 45821, .token = u"t"_qs};
    const OpeningCase cases[] = {
        {"the socket does not open in time", makeFailure<TimeoutException>(u"did not open"_qs), nullptr, 0,
         std::nullopt},
        {"the socket cannot be reached", makeFailure<GeneralException>(u"Failed to connect to PC: refused"_qs), nullptr,
         0, std::nullopt},
        {"the desktop refuses the pairing", nullptr,
         makeFailure<PcRelayClientException>(u"pairing_expired"_qs, u"Pairing expired"_qs), 1, u"pairing_expired"_qs},
        {"the desktop hangs up during the hello", nullptr,
         makeFailure<GeneralException>(u"The PC relay closed during pairing"_qs), 1, std::nullopt},
        {"both steps succeed", nullptr, nullptr, 1, std::nullopt},
    };
    for (const OpeningCase& c : cases) {
        WebSocketChannel* opened = nullptr;
        int clientCalls = 0;
        // Each lambda merely forwards to a coroutine that takes its values as parameters. Were the
        // lambda itself the coroutine, its captures would vanish with it if the opener were
        // destroyed before the coroutine resumed.
        PcRelaySocketOpener sockets
            = [&, failure = c.socketFailure](PcRelayPairingInfo) { return scriptedSocket(failure, &opened); };
        PcRelayClientAttacher<MadeClient> clients
            = [&, failure = c.clientFailure](std::unique_ptr<WebSocketChannel> channel, PcRelayPairingInfo info) {
                  ++clientCalls;
                  return scriptedClient(failure, std::move(channel), std::move(info));
              };

        const Result<std::shared_ptr<MadeClient>> result
            = runTask(openPhoneRelay(std::move(sockets), std::move(clients), pairing));

        EXPECT_EQ(clientCalls, c.clientCalls) << c.name;
        // The socket's failure takes precedence as the earlier step; when both are null the
        // opening succeeds.
        const Failure expected = c.socketFailure ? c.socketFailure : c.clientFailure;
        if (!expected) {
            ASSERT_TRUE(result.ok()) << c.name;
            EXPECT_EQ(result.value()->channel, opened) << c.name;
            EXPECT_EQ(result.value()->info, pairing) << c.name;
            continue;
        }
        ASSERT_TRUE(result.error()) << c.name;
        EXPECT_EQ(result.failure(), expected) << c.name;
        // Null for the timeout, the unreachable socket and the hang-up, which carry no refusal
        // code; "pairing_expired" is the one row that yields a code.
        const PcRelayClientException* refusal = relayRefusal(result.failure());
        EXPECT_EQ(refusal ? std::optional(refusal->code()) : std::nullopt, c.refusalCode) << c.name;
    }
}

} // namespace
} // namespace vantoro::test
