/*
 * Checks that one client can send HTTP requests and open a WebSocket through a single address. The
 * fixture puts an origin in front of a fake HTTP service and a fake socket server and gives the
 * client only the origin's address. The test sends two POSTs, then opens a socket and exchanges a
 * text each way. The records of both fakes tell where each piece of traffic arrived.
 */
#include "data/services/api/api_test_fixture.h"
#include "support/fake_origin.h"
#include "support/fake_socket_server.h"
#include "support/run_task.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;

// The service's requests and its sockets behind one address, as the client reaches the
// real service.
struct OneOriginFixture {
    // The order of the members matters: the origin is built from the service and the socket
    // server, and the client from the origin's address and the parts of api.
    test::ApiFixture api;
    test::FakeSocketServer sockets;
    test::FakeOrigin origin{api.service, sockets.server()};
    ApiClientImpl client{
        ApiClientConfig::fromBaseUrl(origin.baseUrl()), {}, api.deviceInfo, api.appInfo, api.clock, {}};
};

TEST(OneOriginTest, RequestsAndSocketsShareTheServiceAddress)
{
    OneOriginFixture f;
    f.api.service.route("POST", "/api/echo", test::ServiceReply::envelope({{"echoed", true}}));
    f.sockets.greetWith({u"ready"_qs});

    // Two requests in a row: each relayed connection ends with its answer.
    for (int round = 0; round < 2; ++round) {
        const auto answer = runTask(f.client.sendRequest<bool>(
            [](const Json& data) -> Result<bool> { return Ok{data.at("echoed").get<bool>()}; }, u"POST"_qs,
            u"/api/echo"_qs, {.jsonBody = Json{{"n", round}}, .requireAuth = false}));
        ASSERT_TRUE(answer.ok()) << answer.failure()->toString().toStdString();
        EXPECT_TRUE(answer.value());
    }
    const auto requests = f.api.service.requests().all();
    ASSERT_EQ(requests.size(), 2U);
    // The second round sends n = 1, so this body shows that the second answer had a request of its
    // own.
    EXPECT_EQ(requests[1].body, R"({"n":1})");

    auto socket = runTask(f.client.connectWebSocket(u"/api/interview/session/v2"_qs, {{u"lang"_qs, u"zh"_qs}}, false));
    ASSERT_TRUE(socket.ok()) << socket.failure()->toString().toStdString();
    QString greeting;
    const auto subscription = socket.value()->messages().listen(
        {.onData = [&](const WebSocketMessage& message) { greeting = std::get<QString>(message); }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !greeting.isEmpty(); }, 5000));
    EXPECT_EQ(greeting, u"ready"_qs);
    ASSERT_EQ(f.sockets.handshakes().size(), 1U);
    EXPECT_EQ(f.sockets.handshakes().front().path, u"/api/interview/session/v2"_qs);

    socket.value()->sendText(u"settings"_qs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.sockets.receivedTexts().isEmpty(); }, 5000));
    EXPECT_EQ(f.sockets.receivedTexts(), QStringList{u"settings"_qs});
    // The socket did not reach the HTTP service.
    EXPECT_EQ(f.api.service.requests().size(), 2U);
}

} // namespace
} // namespace vantoro
