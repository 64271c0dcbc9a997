// A client that goes while its requests, event streams and sockets are in flight: what was in
// flight ends, and nothing resumes into the client.

#include "api_test_fixture.h"
#include "support/fake_socket_server.h"
#include "support/run_task.h"
#include "utils/network_exception.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::ApiFixture;
using test::runTask;
using test::ServiceReply;

// A client of the fixture's service that the test destroys, with the fixture's hooks.
std::unique_ptr<ApiClientImpl> ownedClient(ApiFixture& f, const ApiClientConfig& config)
{
    // Takes the fixture's collaborators but is a separate object, so a test can destroy it while
    // the service, clock and hook log live on.
    auto client = std::make_unique<ApiClientImpl>(config, HttpClientFactory(), f.deviceInfo, f.appInfo, f.clock,
                                                  [&f]() -> QCoro::Task<HttpHeaders> {
                                                      // A lambda coroutine reaches its captures through
                                                      // the closure, which was handed to the client. The
                                                      // gate may open after the client has gone, so
                                                      // nothing after this wait uses a capture.
                                                      if (f.headersGate)
                                                          co_await f.headersGate->future();
                                                      co_return HttpHeaders{};
                                                  });
    client->setAuthHeaderProvider([]() -> QCoro::Task<std::optional<QString>> { co_return u"Bearer tok-123"_qs; });
    client->setLogoutHandler([&f] { f.hooks.append(u"logout"_qs); });
    client->setLoginNavigationHandler([&f] { f.hooks.append(u"login"_qs); });
    return client;
}

std::unique_ptr<ApiClientImpl> ownedClient(ApiFixture& f)
{
    return ownedClient(f, ApiClientConfig::fromBaseUrl(f.service.baseUrl()));
}

// Lets whatever the released service sends reach the client, and deferred deletions run.
void runTheLoop()
{
    // The turns are bounded because these tests check that something does not happen, and there is
    // no condition to wait for. Each turn handles events for at most 10 ms, so 20 turns spend
    // about 200 ms on them at most.
    for (int turn = 0; turn < 20; ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Called outside a running event loop, processEvents leaves deleteLater deletions pending,
        // so they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Works on its own copy of the reply. The service then keeps the answer back until the test calls
// release(), which fixes the order of client destruction and answer.
ServiceReply held(ServiceReply reply)
{
    reply.holdBeforeAnswering = true;
    return reply;
}

ServiceReply sessionExpired()
{
    ServiceReply reply;
    reply.status = 401;
    reply.body = R"({"code":401})";
    return reply;
}

TEST(ClientLifetimeTest, ARequestInFlightEndsWithTheClosedConnectionWhenTheClientGoes)
{
    // A 401 would run the client's sign-out hooks; a 200 would hand back its data.
    for (const ServiceReply& answer : {sessionExpired(), ServiceReply::envelope({{"n", 1}})}) {
        SCOPED_TRACE(answer.status);
        ApiFixture f;
        f.service.route("GET", "/api/user/profile", held(answer));
        auto client = ownedClient(f);
        auto call = client->sendRequest(u"GET"_qs, u"/api/user/profile"_qs);
        // Without this wait the client could go before the request left, and the test would no
        // longer cover a request in flight.
        ASSERT_TRUE(f.service.requests().waitFor(1));

        client.reset();
        f.service.release();
        runTheLoop();

        // The task outlives the client and must still finish, here with a network failure and not
        // with the answer that was released later.
        const Result<void> result = runTask(std::move(call));
        ASSERT_TRUE(result.error());
        EXPECT_TRUE(dynamic_cast<const NetworkException*>(result.failure().get()))
            << result.failure()->toString().toStdString();
        EXPECT_TRUE(f.hooks.isEmpty());
    }
}

TEST(ClientLifetimeTest, ARequestWhoseHeadersAreBeingMadeIsNeverSent)
{
    ApiFixture f;
    f.headersGate.emplace();
    auto client = ownedClient(f);
    auto call = client->sendRequest(u"GET"_qs, u"/api/user/profile"_qs);

    client.reset();
    // The paused request resumes only now, after its client has been destroyed. It has to notice
    // that and end as cancelled without opening a connection.
    f.headersGate->complete(true);
    runTheLoop();

    const Result<void> result = runTask(std::move(call));
    ASSERT_TRUE(result.error());
    EXPECT_EQ(result.failure()->toString(), u"API request cancelled"_qs);
    EXPECT_EQ(f.service.requests().size(), 0U);
}

TEST(ClientLifetimeTest, AnEventStreamInFlightEndsWhenTheClientGoes)
{
    ApiFixture f;
    // The held 401 would add logout and login to the hooks if it were still handled after the
    // client had gone.
    f.service.route("GET", "/api/events", held(sessionExpired()));
    auto client = ownedClient(f);
    std::vector<QString> seen;
    const StreamSubscription events = client->sendRawSseRequest(u"/api/events"_qs, std::nullopt)
                                          .stream.listen({
                                              .onData = [&seen](const SseEvent&) { seen.push_back(u"data"_qs); },
                                              .onError = [&seen](const Failure&) { seen.push_back(u"error"_qs); },
                                              .onDone = [&seen] { seen.push_back(u"done"_qs); },
                                          });
    ASSERT_TRUE(f.service.requests().waitFor(1));

    client.reset();
    f.service.release();
    runTheLoop();

    // Unlike a plain request, which ends in a failure, the stream just closes: one done, with no
    // data and no error before it.
    EXPECT_EQ(seen, std::vector<QString>{u"done"_qs});
    EXPECT_TRUE(f.hooks.isEmpty());
}

TEST(ClientLifetimeTest, ASocketBeingOpenedIsAbortedWhenTheClientGoes)
{
    ApiFixture f;
    test::FakeSocketServer sockets;
    // The configuration is spelled out because the client must reach the socket server's port and
    // not that of the fixture's HTTP service.
    auto client = ownedClient(f,
                              ApiClientConfig{.host = u"127.0.0.1"_qs,
                                              .port = sockets.baseUrl().port(),
                                              .scheme = u"http"_qs,
                                              .webSocketScheme = u"ws"_qs});
    auto call = client->connectWebSocket(u"/api/interview/session/v2"_qs, {});

    // There is no wait before this, so the opening may have got to any stage when the client goes.
    client.reset();
    runTheLoop();

    const auto result = runTask(std::move(call));
    EXPECT_TRUE(result.error());
    // Holds at whichever stage the opening was cut: no handshake and no closed connection, or one
    // handshake whose connection was closed again.
    EXPECT_EQ(sockets.closedConnections(), static_cast<int>(sockets.handshakes().size()));
}

} // namespace
} // namespace vantoro
