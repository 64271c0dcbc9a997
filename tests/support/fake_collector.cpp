/*
 * Runs a small HTTP server on a loopback port that logs what it receives and replies from a
 * script. The server's threads record a request, take the next scripted reply and, if it is held,
 * block until the test releases it. The log and the script are shared between those threads and
 * the test, each behind its own mutex. Construction returns once the server listens, and
 * destruction frees held requests before it stops the server.
 */
#include "support/fake_collector.h"

#include <QTest>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace vantoro::test {

namespace {

constexpr int kArrivalWaitMs = 5000;

// This form of `std::equal` also compares lengths, so "Content" does not match "Content-Type". The
// casts are needed because `tolower` is undefined for negative char values.
bool sameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const
{
    const auto found = std::find_if(headers.cbegin(), headers.cend(),
                                    [name](const auto& header) { return sameName(header.first, name); });
    if (found == headers.cend())
        return std::nullopt;
    return found->second;
}

void RequestLog::record(RecordedRequest request)
{
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(std::move(request));
}

// Returns a copy, so a test can walk it while server threads keep adding.
std::vector<RecordedRequest> RequestLog::all() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t RequestLog::size() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests.size();
}

// The lock is taken only inside `size`, for each check, so server threads can record between
// checks. More requests than `count` also satisfy it.
bool RequestLog::waitFor(std::size_t count) const
{
    return QTest::qWaitFor([this, count] { return size() >= count; }, kArrivalWaitMs);
}

void ReplyScript::setDefault(ScriptedReply reply)
{
    const std::lock_guard lock(m_mutex);
    m_default = std::move(reply);
}

void ReplyScript::enqueue(ScriptedReply reply)
{
    const std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(reply));
}

void ReplyScript::releaseHeld()
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_releases;
    }
    m_released.notify_all();
}

// A queued reply is used up, while the default is copied and stays for later requests.
ScriptedReply ReplyScript::next()
{
    const std::lock_guard lock(m_mutex);
    if (m_queue.empty())
        return m_default;
    ScriptedReply reply = std::move(m_queue.front());
    m_queue.pop_front();
    return reply;
}

// Waits for the release count to change from what it was on arrival. A request held at count 2
// leaves when `releaseHeld` makes it 3; one that arrives afterwards starts from 3 and waits for
// the next release. A plain flag would let later requests straight through.
void ReplyScript::waitUntilReleased()
{
    std::unique_lock lock(m_mutex);
    const unsigned long heldAt = m_releases;
    m_released.wait(lock, [this, heldAt] { return m_shutDown || m_releases != heldAt; });
}

// The flag stays set, so a request that reaches its hold after this returns at once.
void ReplyScript::shutDown()
{
    {
        const std::lock_guard lock(m_mutex);
        m_shutDown = true;
    }
    m_released.notify_all();
}

struct FakeCollector::Server {
    httplib::Server http;
    int port = 0;
    // Written by the server thread and read by the constructor, whose wait would spin forever if
    // listening ended early without this flag.
    std::atomic<bool> listenEnded = false;
    std::thread thread;
};

FakeCollector::FakeCollector()
    : m_server(std::make_unique<Server>())
{
    // Answering a held request after its client left must not kill the test run.
    std::signal(SIGPIPE, SIG_IGN);

    // The request is recorded before any hold, so a test can see that it arrived while its client
    // is still waiting.
    const httplib::Server::Handler handle = [this](const httplib::Request& request, httplib::Response& response) {
        m_requests.record({
            .method = request.method,
            .path = request.path,
            .target = request.target,
            .headers = WireHeaders(request.headers.cbegin(), request.headers.cend()),
            .body = request.body,
        });
        const ScriptedReply reply = m_replies.next();
        if (reply.hold)
            m_replies.waitUntilReleased();
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers)
            response.set_header(name, value);
        if (!reply.body.empty())
            response.set_content(reply.body, reply.contentType);
    };
    const std::string anyPath = ".*";
    m_server->http.Get(anyPath, handle).Post(anyPath, handle).Put(anyPath, handle).Patch(anyPath, handle);
    m_server->http.Delete(anyPath, handle).Options(anyPath, handle);
    // One request per connection: stopping never waits for an idle client to leave.
    m_server->http.set_keep_alive_max_count(1);

    // Binding here, before the thread starts, makes the port known to `baseUrl` and lets a failure
    // throw from the constructor.
    m_server->port = m_server->http.bind_to_any_port("127.0.0.1");
    if (m_server->port <= 0)
        throw std::runtime_error("FakeCollector cannot bind a port on 127.0.0.1");
    m_server->thread = std::thread([server = m_server.get()] {
        server->http.listen_after_bind();
        server->listenEnded = true;
    });
    // `stop` only reaches a server that is already listening.
    while (!m_server->http.is_running() && !m_server->listenEnded)
        std::this_thread::yield();
}

FakeCollector::~FakeCollector()
{
    // Held handlers have to be freed first: the listening thread finishes only when they have, so
    // joining it would otherwise hang. After the join nothing uses the log, the script or the
    // server any more.
    m_replies.shutDown();
    m_server->http.stop();
    m_server->thread.join();
}

QUrl FakeCollector::baseUrl() const
{
    return QUrl(u"http://127.0.0.1:"_qs + QString::number(m_server->port));
}

} // namespace vantoro::test
