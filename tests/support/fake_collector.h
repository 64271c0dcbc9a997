#pragma once

#include <QUrl>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantoro::test {

using WireHeaders = std::vector<std::pair<std::string, std::string>>;

// One HTTP request as a fake server received it.
struct RecordedRequest {
    std::string method;
    std::string path; // without the query
    std::string target; // as sent: path and query
    WireHeaders headers;
    std::string body;

    // The first value of a header, its name matched in any case.
    [[nodiscard]] std::optional<std::string> header(std::string_view name) const;
};

// Every request a fake server received. The server threads add, the test reads.
class RequestLog {
public:
    void record(RecordedRequest request);
    [[nodiscard]] std::vector<RecordedRequest> all() const;
    [[nodiscard]] std::size_t size() const;
    // Runs the Qt event loop until `count` requests have arrived, so the client can send
    // them; false when they have not arrived after a few seconds of real time.
    [[nodiscard]] bool waitFor(std::size_t count) const;

private:
    mutable std::mutex m_mutex;
    std::vector<RecordedRequest> m_requests;
};

// How a fake server answers one request.
struct ScriptedReply {
    int status = 204;
    WireHeaders headers;
    std::string body;
    std::string contentType = "application/json";
    // Answered only after `ReplyScript::releaseHeld()` or once the server stops.
    bool hold = false;
};

// The answers of a fake server: those enqueued, in order, then the default one.
class ReplyScript {
public:
    void setDefault(ScriptedReply reply);
    void enqueue(ScriptedReply reply);
    // Lets every request held so far be answered.
    void releaseHeld();

    // For the server threads.
    [[nodiscard]] ScriptedReply next();
    void waitUntilReleased();
    void shutDown();

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    std::deque<ScriptedReply> m_queue;
    ScriptedReply m_default;
    unsigned long m_releases = 0;
    bool m_shutDown = false;
};

// A stand-in for the Umami analytics collector on 127.0.0.1: it records every request and
// answers from its script (204 unless told otherwise), on a thread of its own.
class FakeCollector {
public:
    FakeCollector();
    ~FakeCollector();
    FakeCollector(const FakeCollector&) = delete;
    FakeCollector& operator=(const FakeCollector&) = delete;
    FakeCollector(FakeCollector&&) = delete;
    FakeCollector& operator=(FakeCollector&&) = delete;

    // "http://127.0.0.1:<port>"
    [[nodiscard]] QUrl baseUrl() const;
    [[nodiscard]] RequestLog& requests() { return m_requests; }
    [[nodiscard]] ReplyScript& replies() { return m_replies; }

private:
    struct Server;

    RequestLog m_requests;
    ReplyScript m_replies;
    std::unique_ptr<Server> m_server;
};

} // namespace vantoro::test
