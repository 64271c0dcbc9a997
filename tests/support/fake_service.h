#pragma once

#include "support/recorded_request.h"

#include <QUrl>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace vantoro::test {

// One scripted answer of the fake service.
struct ServiceReply {
    enum class Ending {
        Finish, // the body ends normally
        Hang, // the connection stays open until released or the server stops
        Abort, // the connection is cut mid-body
    };

    int status = 200;
    std::string contentType = "application/json";
    WireHeaders headers{};
    std::string body{}; // sent at once (any bytes, UTF-8 or not)
    std::vector<std::string> chunks{}; // when not empty: streamed one by one after `body`
    Ending ending = Ending::Finish;
    bool holdBeforeAnswering = false; // nothing is sent until released
    // When not zero, the body and the chunks go out one at a time with this pause before
    // each, as a live service streams (the sandbox's answers); tests leave it zero.
    std::chrono::milliseconds chunkPause{0};

    // {"code": code, "data": data, "msg": message} with status 200.
    [[nodiscard]] static ServiceReply envelope(nlohmann::ordered_json data, qint64 code = 0,
                                               std::string message = "ok");
    // A 200 event stream of the given raw pieces.
    [[nodiscard]] static ServiceReply events(std::vector<std::string> chunks, Ending ending = Ending::Finish);
};

// The service on 127.0.0.1, over HTTP or HTTPS (with the test certificate), answering from
// per-route scripts and recording every request. Unscripted routes answer 404.
class FakeService {
public:
    enum class Transport { Http, Https };
    // Answers from what a request carries. Runs on the server's thread, so it may only read
    // what it holds itself.
    using Responder = std::function<ServiceReply(const RecordedRequest&)>;

    explicit FakeService(Transport transport = Transport::Http);
    virtual ~FakeService();
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;
    FakeService(FakeService&&) = delete;
    FakeService& operator=(FakeService&&) = delete;

    [[nodiscard]] QUrl baseUrl() const;

    // The answer to every request on this route from now on.
    void route(const std::string& method, const std::string& path, ServiceReply reply);
    // Like `route`, with an answer made for each request.
    void respond(const std::string& method, const std::string& path, Responder responder);
    // Like `respond`, for every path that `pattern` matches whole; exact routes come first,
    // then patterns in the order they were given.
    void respondMatching(const std::string& method, const std::string& pattern, Responder responder);
    // A one-time answer, used before the route's standing one.
    void enqueue(const std::string& method, const std::string& path, ServiceReply reply);
    // Lets every held or hanging request go on.
    void release();
    // Answers nothing more; the owner of what the routes reach calls it before that goes.
    void stop();

    [[nodiscard]] RequestLog& requests() { return m_requests; }

private:
    struct Server;
    struct Routes;

    RequestLog m_requests;
    std::unique_ptr<Routes> m_routes;
    std::unique_ptr<Server> m_server;
};

// The analytics collector: every event is accepted with 204 unless scripted otherwise.
class FakeCollector final : public FakeService {
public:
    FakeCollector();
};

} // namespace vantoro::test
