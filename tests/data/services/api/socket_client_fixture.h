#pragma once

#include "data/services/api/api_test_fixture.h"
#include "support/fake_socket_server.h"

namespace vantoro::test {

// A signed-in client whose service is a socket server, reached over ws as its http twin, so
// the service's sockets land there.
struct SocketClientFixture {
    FakeSocketServer sockets;
    ApiFixture api;
    ApiClientImpl client{ApiClientConfig{.host = u"127.0.0.1"_qs,
                                         .port = sockets.baseUrl().port(),
                                         .scheme = u"http"_qs,
                                         .webSocketScheme = u"ws"_qs},
                         {},
                         api.deviceInfo,
                         api.appInfo,
                         api.clock,
                         {}};

    SocketClientFixture()
    {
        client.setAuthHeaderProvider([]() -> QCoro::Task<std::optional<QString>> { co_return u"Bearer tok-123"_qs; });
    }
};

} // namespace vantoro::test
