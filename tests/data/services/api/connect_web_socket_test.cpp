/*
 * Opens WebSockets through the client against a fake socket server and compares the recorded
 * handshakes with what the caller asked for. The cases follow the token: it travels in the query
 * and not in a header, replaces a token already there, is left alone when auth is off, and must
 * stay out of plain sockets of an encrypted service and out of failure texts. Each test builds its
 * own fixture, so the first recorded handshake belongs to its own call.
 */
#include "data/services/api/socket_client_fixture.h"
#include "support/run_task.h"
#include "utils/network_exception.h"

#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::FakeSocketServer;
using test::runTask;
using Query = QList<std::pair<QString, QString>>;

using SocketFixture = test::SocketClientFixture;

TEST(ConnectWebSocketTest, ServicePathCarriesQueryAndTokenButNoAuthorizationHeader)
{
    SocketFixture f;
    f.sockets.greetWith({u"hello"_qs});
    auto socket = runTask(f.client.connectWebSocket(u"/api/interview/session/v2"_qs,
                                                    {{u"lang"_qs, u"zh"_qs}, {u"token"_qs, u"caller"_qs}}));
    ASSERT_TRUE(socket.ok()) << socket.failure()->toString().toStdString();
    // A frame the server sends at once waits for the listener that comes after the opening.
    QString greeting;
    const auto subscription = socket.value()->messages().listen(
        {.onData = [&](const WebSocketMessage& message) { greeting = std::get<QString>(message); }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !greeting.isEmpty(); }, 5000));
    EXPECT_EQ(greeting, u"hello"_qs);

    ASSERT_EQ(f.sockets.handshakes().size(), 1U);
    const auto& handshake = f.sockets.handshakes().front();
    EXPECT_EQ(handshake.path, u"/api/interview/session/v2"_qs);
    // The caller's token gives way to the account's, which arrives without its "Bearer " prefix.
    // The list comparison also fixes the order of the parameters.
    EXPECT_EQ(handshake.query, (Query{{u"lang"_qs, u"zh"_qs}, {u"token"_qs, u"tok-123"_qs}}));
    EXPECT_EQ(handshake.header("X-App-Biz"), QByteArray("interview"));
    EXPECT_TRUE(handshake.header("authorization").isEmpty());
}

TEST(ConnectWebSocketTest, AbsoluteAddressKeepsItsQueryAndTakesTheGivenParameters)
{
    SocketFixture f;
    QUrl node = f.sockets.baseUrl();
    node.setPath(u"/edge/session"_qs);
    node.setQuery(u"region=sh&token=old"_qs);
    auto socket = runTask(f.client.connectWebSocket(node.toString(), {{u"region"_qs, u"bj"_qs}}));
    ASSERT_TRUE(socket.ok()) << socket.failure()->toString().toStdString();

    const auto& handshake = f.sockets.handshakes().front();
    EXPECT_EQ(handshake.path, u"/edge/session"_qs);
    // A given parameter replaces the one of the same name in the address: region=sh becomes bj and
    // token=old becomes tok-123, with no name appearing twice.
    EXPECT_EQ(handshake.query, (Query{{u"region"_qs, u"bj"_qs}, {u"token"_qs, u"tok-123"_qs}}));
}

TEST(ConnectWebSocketTest, WithoutAuthTheParametersAreUsedAsGiven)
{
    SocketFixture f;
    // The last argument turns auth off, so the token passed by the caller must reach the server
    // unchanged.
    auto socket = runTask(f.client.connectWebSocket(u"/s"_qs, {{u"token"_qs, u"node-token"_qs}}, false));
    ASSERT_TRUE(socket.ok());
    EXPECT_EQ(f.sockets.handshakes().front().query, (Query{{u"token"_qs, u"node-token"_qs}}));
}

TEST(ConnectWebSocketTest, EncryptedServiceRefusesAPlainSocketForTheToken)
{
    SocketFixture f;
    // Only the host is given, so the default schemes apply, and the test relies on those meaning
    // an encrypted service.
    BaseApiClient secure(ApiClientConfig{.host = u"127.0.0.1"_qs}, {}, f.api.deviceInfo, f.api.appInfo, f.api.clock,
                         {});
    secure.setAuthHeaderProvider([]() -> QCoro::Task<std::optional<QString>> { co_return u"Bearer tok-123"_qs; });
    const auto refused = runTask(secure.connectWebSocket(f.sockets.baseUrl().toString() + u"/s"_qs, {}));
    ASSERT_TRUE(refused.error());
    EXPECT_FALSE(refused.failure()->toString().contains(u"tok-123"_qs));
    // A processing node's own token is protected the same way.
    const auto nodeRefused = runTask(
        secure.connectWebSocket(f.sockets.baseUrl().toString() + u"/s"_qs, {{u"token"_qs, u"node-secret"_qs}}, false));
    ASSERT_TRUE(nodeRefused.error());
    EXPECT_FALSE(nodeRefused.failure()->toString().contains(u"node-secret"_qs));
    // Neither call got as far as a handshake, so no token left in a query.
    EXPECT_TRUE(f.sockets.handshakes().empty());
}

TEST(ConnectWebSocketTest, FailureNamesTheAddressWithoutItsQuery)
{
    SocketFixture f;
    // The test counts on nothing listening on this local port, so the connection fails while the
    // token is already part of the address.
    const auto failed = runTask(f.client.connectWebSocket(u"ws://127.0.0.1:9/s"_qs, {}));
    ASSERT_TRUE(dynamic_cast<const NetworkException*>(failed.failure().get()));
    EXPECT_FALSE(failed.failure()->toString().contains(u"tok-123"_qs)) << failed.failure()->toString().toStdString();
}

} // namespace
} // namespace vantoro
