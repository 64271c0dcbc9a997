/*
 * Runs an httplib server on its own thread and sends each request through one catch-all handler.
 * The handler takes a ticket, logs the request, asks Routes for the scripted reply, and then picks
 * a way to send it: whole, piece by piece with pauses, cut short, or streamed and perhaps left
 * hanging. The test changes the scripts from its own thread while the server runs, so both sides
 * meet under the mutex in Routes. Held and hanging requests sleep on its condition variable until
 * release or stop wakes them.
 */
#include "support/fake_service.h"

#include "support/test_certificate.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

namespace vantoro::test {

ServiceReply ServiceReply::envelope(nlohmann::ordered_json data, qint64 code, std::string message)
{
    // dump throws on text that is not valid UTF-8, so a reply with raw bytes has to set the body
    // directly instead of coming through here.
    nlohmann::ordered_json json = {{"code", code}, {"data", std::move(data)}, {"msg", std::move(message)}};
    ServiceReply reply;
    reply.body = json.dump();
    return reply;
}

// With no chunks and a normal ending, the handler sends this as an ordinary empty body, not as a
// stream.
ServiceReply ServiceReply::events(std::vector<std::string> chunks, Ending ending)
{
    ServiceReply reply;
    reply.contentType = "text/event-stream";
    reply.chunks = std::move(chunks);
    reply.ending = ending;
    return reply;
}

// The state shared by the test's thread and the server's threads. Each field is read and written
// with the mutex held.
struct FakeService::Routes {
    std::mutex mutex;
    std::condition_variable released;
    // Each request takes a ticket before it is logged; `release` lets go of every ticket
    // taken so far, so a request the test has seen is never missed.
    unsigned long arrivals = 0;
    // The first ticket not yet let go. After three arrivals (tickets 0, 1 and 2) a release sets
    // this to 3: those three pass, and ticket 3 waits for the next release.
    unsigned long releasedUpTo = 0;
    bool stopping = false;
    std::map<std::pair<std::string, std::string>, FakeService::Responder> standing;
    std::map<std::pair<std::string, std::string>, std::deque<ServiceReply>> once;
    std::vector<std::tuple<std::string, std::regex, FakeService::Responder>> patterns;

    // Looks for a one-time answer first, then the exact route, then the patterns; nullopt means
    // nothing is scripted. The responder is copied out and called after the lock is dropped, so it
    // may take its time, or script another route, without blocking on the mutex.
    std::optional<ServiceReply> next(const RecordedRequest& request)
    {
        FakeService::Responder responder;
        {
            const std::lock_guard lock(mutex);
            const auto key = std::pair(request.method, request.path);
            // A used-up queue stays in the map, so finding the key is not enough; an empty one
            // falls through to the standing answer.
            if (auto queued = once.find(key); queued != once.end() && !queued->second.empty()) {
                ServiceReply reply = std::move(queued->second.front());
                queued->second.pop_front();
                return reply;
            }
            if (const auto found = standing.find(key); found != standing.end()) {
                responder = found->second;
            } else {
                const auto matching = std::ranges::find_if(patterns, [&](const auto& route) {
                    return std::get<0>(route) == request.method && std::regex_match(request.path, std::get<1>(route));
                });
                if (matching == patterns.end())
                    return std::nullopt;
                responder = std::get<2>(*matching);
            }
        }
        return responder(request);
    }

    // The old count is the ticket, so tickets start at 0 and a release that sees the new count
    // covers this request.
    unsigned long arrive()
    {
        const std::lock_guard lock(mutex);
        return arrivals++;
    }

    // False when the service stops meanwhile.
    bool pause(std::chrono::milliseconds duration)
    {
        // The condition looks at stopping alone, so a release that wakes this thread does not
        // shorten the pause; the wait goes on until the time is up.
        std::unique_lock lock(mutex);
        return !released.wait_for(lock, duration, [&] { return stopping; });
    }

    void waitForRelease(unsigned long ticket)
    {
        // The condition is checked before sleeping, so a release that came between the ticket and
        // this call is not lost: the wait ends at once.
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return stopping || ticket < releasedUpTo; });
    }
};

struct FakeService::Server {
    std::unique_ptr<httplib::Server> http;
    std::string scheme;
    int port = 0;
    // Set by the server's thread and read by the constructor while it waits for the server to come
    // up, hence atomic.
    std::atomic<bool> listenEnded = false;
    std::thread thread;
};

namespace {

std::unique_ptr<httplib::Server> makeServer(FakeService::Transport transport)
{
    if (transport == FakeService::Transport::Http)
        return std::make_unique<httplib::Server>();
    const TestCertificate& certificate = TestCertificate::instance();
    return std::make_unique<httplib::SSLServer>(certificate.certificatePath.toLocal8Bit().constData(),
                                                certificate.privateKeyPath.toLocal8Bit().constData());
}

} // namespace

// The order matters: the handlers are registered before the port is bound, the port is known
// before the thread starts, and the constructor returns once the server listens or has given up. A
// caller can therefore use baseUrl and connect straight away.
FakeService::FakeService(Transport transport)
    : m_routes(std::make_unique<Routes>())
    , m_server(std::make_unique<Server>())
{
    // Writing to a client that already left must not end the test run.
    std::signal(SIGPIPE, SIG_IGN);
    m_server->http = makeServer(transport);
    m_server->scheme = transport == Transport::Http ? "http" : "https";

    // The handler keeps `this` for as long as the server runs, so the object must stay at its
    // address; the class can be neither copied nor moved.
    const httplib::Server::Handler handle = [this](const httplib::Request& request, httplib::Response& response) {
        const unsigned long ticket = m_routes->arrive();
        RecordedRequest received{
            .method = request.method,
            .path = request.path,
            .target = request.target,
            .headers = WireHeaders(request.headers.cbegin(), request.headers.cend()),
            .body = request.body,
        };
        // Logged before the lookup, so a request that ends in the 404 below is in the log too.
        m_requests.record(received);
        std::optional<ServiceReply> scripted = m_routes->next(received);
        if (!scripted) {
            response.status = 404;
            response.set_content(R"({"code":404,"msg":"no such route"})", "application/json");
            return;
        }
        const ServiceReply reply = std::move(*scripted);
        // The request is already in the log here and a one-time answer is already used up, so a
        // test can wait for the request to appear and then release it.
        if (reply.holdBeforeAnswering)
            m_routes->waitForRelease(ticket);
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers)
            response.set_header(name, value);

        // Sent in one go with its length. A chunkPause has no effect on a reply without chunks
        // that ends normally.
        if (reply.chunks.empty() && reply.ending == ServiceReply::Ending::Finish) {
            response.set_content(reply.body, reply.contentType);
            return;
        }
        // The providers below run after this handler has returned, so they hold a plain pointer to
        // Routes. It stays valid because the destructor joins the server's thread before the
        // members go.
        Routes* routes = m_routes.get();
        if (reply.chunkPause.count() > 0) {
            // The body counts as the first piece, so it too waits for its pause.
            std::vector<std::string> pieces = reply.chunks;
            if (!reply.body.empty())
                pieces.insert(pieces.begin(), reply.body);
            // httplib calls the provider again until it reports the end or returns false, and
            // `next` keeps the place between calls. Three pieces with a 100 ms pause go out at
            // about 100, 200 and 300 ms; the fourth call ends the stream without waiting.
            response.set_chunked_content_provider(reply.contentType,
                                                  [pieces = std::move(pieces), pause = reply.chunkPause, routes,
                                                   cut = reply.ending == ServiceReply::Ending::Abort,
                                                   next = std::size_t{0}](size_t, httplib::DataSink& sink) mutable {
                                                      // Leaving without the last chunk cuts the body.
                                                      if (next == pieces.size() && cut)
                                                          return false;
                                                      // A stop during the pause closes the stream at the
                                                      // piece it has reached, so shutting down does not
                                                      // wait for the remaining pieces.
                                                      if (next == pieces.size() || !routes->pause(pause)) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      const std::string& piece = pieces[next++];
                                                      sink.write(piece.data(), piece.size());
                                                      return true;
                                                  });
            return;
        }
        if (reply.ending == ServiceReply::Ending::Abort) {
            // The length promises more than is sent: the client must see a cut body.
            std::string sent = reply.body;
            for (const std::string& chunk : reply.chunks)
                sent += chunk;
            const size_t promised = sent.size() + 1024;
            // With 10 bytes to send, 1034 are promised. After the first call httplib still lacks
            // 1024 and asks again; the false it then gets makes it drop the connection.
            response.set_content_provider(promised, reply.contentType,
                                          [sent, written = false](size_t, size_t, httplib::DataSink& sink) mutable {
                                              if (written)
                                                  return false;
                                              written = true;
                                              sink.write(sent.data(), sent.size());
                                              return true;
                                          });
            return;
        }
        // Left for here are chunks with a normal ending, and hanging replies. The reply is
        // captured by value because the handler's own copy is gone by the time this runs.
        response.set_chunked_content_provider(
            reply.contentType, [reply, routes, ticket, sent = false](size_t, httplib::DataSink& sink) mutable {
                if (!sent) {
                    sent = true;
                    if (!reply.body.empty())
                        sink.write(reply.body.data(), reply.body.size());
                    for (const std::string& chunk : reply.chunks)
                        sink.write(chunk.data(), chunk.size());
                    return true; // flushes what was written before the ending
                }
                switch (reply.ending) {
                case ServiceReply::Ending::Hang:
                    // This waits on the same ticket as holdBeforeAnswering. Since releasedUpTo
                    // does not go back, one release of a reply that is both held and hanging lets
                    // it through both waits.
                    routes->waitForRelease(ticket);
                    sink.done();
                    return true;
                case ServiceReply::Ending::Abort:
                case ServiceReply::Ending::Finish:
                    break;
                }
                sink.done();
                return true;
            });
    };
    // httplib sees a single route per method and the real choice is made in Routes, so tests can
    // add routes while the server is running.
    const std::string anyPath = ".*";
    m_server->http->Get(anyPath, handle).Post(anyPath, handle).Put(anyPath, handle).Patch(anyPath, handle);
    m_server->http->Delete(anyPath, handle);
    // Each connection serves one request and is then closed, so no idle connection keeps a server
    // thread busy while stop waits for it.
    m_server->http->set_keep_alive_max_count(1);

    // Bound here and not on the thread, so that the system's choice of port is known at once and a
    // failure can throw while there is no thread to join yet.
    m_server->port = m_server->http->bind_to_any_port("127.0.0.1");
    if (m_server->port <= 0)
        throw std::runtime_error("FakeService cannot bind a port on 127.0.0.1");
    m_server->thread = std::thread([server = m_server.get()] {
        server->http->listen_after_bind();
        // Without this flag, a listen call that fails at once would leave the constructor waiting
        // forever for a server that never runs.
        server->listenEnded = true;
    });
    // `stop` only reaches a server that is already listening.
    while (!m_server->http->is_running() && !m_server->listenEnded)
        std::this_thread::yield();
}

FakeCollector::FakeCollector()
{
    ServiceReply accepted;
    accepted.status = 204;
    // A later `route` for the same method and path replaces this answer, and `enqueue` puts a
    // one-time answer ahead of it.
    route("POST", "/api/share", accepted);
}

FakeService::~FakeService()
{
    // The handler uses the log and the routes, so the thread must end before they are destroyed.
    // Destroying a thread that is still joinable would also end the program.
    stop();
}

void FakeService::stop()
{
    // After the first stop the thread is joined, so a second call, such as the destructor's, does
    // nothing.
    if (!m_server->thread.joinable())
        return;
    {
        const std::lock_guard lock(m_routes->mutex);
        // Set before the server is told to stop, because a request still held would keep its
        // thread asleep and the join below would never return. The lock keeps a waiter from
        // missing the change between its check and its sleep.
        m_routes->stopping = true;
    }
    m_routes->released.notify_all();
    m_server->http->stop();
    m_server->thread.join();
}

QUrl FakeService::baseUrl() const
{
    return QUrl(QString::fromStdString(m_server->scheme) + u"://127.0.0.1:"_qs + QString::number(m_server->port));
}

void FakeService::route(const std::string& method, const std::string& path, ServiceReply reply)
{
    respond(method, path, [reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

void FakeService::respond(const std::string& method, const std::string& path, Responder responder)
{
    const std::lock_guard lock(m_routes->mutex);
    // Replaces an earlier answer for the same key. A request that has already copied the old
    // responder still finishes with it.
    m_routes->standing[{method, path}] = std::move(responder);
}

void FakeService::respondMatching(const std::string& method, const std::string& pattern, Responder responder)
{
    const std::lock_guard lock(m_routes->mutex);
    // Adds and never replaces: of two patterns that match a path, the earlier one answers. The
    // expression is compiled here, so a malformed one throws in the caller and not on a server
    // thread.
    m_routes->patterns.emplace_back(method, std::regex(pattern), std::move(responder));
}

void FakeService::enqueue(const std::string& method, const std::string& path, ServiceReply reply)
{
    const std::lock_guard lock(m_routes->mutex);
    // Used in the order given: after a 500 and a 200 are queued, the first request gets 500, the
    // second 200, and the third whatever stands for the route.
    m_routes->once[{method, path}].push_back(std::move(reply));
}

void FakeService::release()
{
    {
        const std::lock_guard lock(m_routes->mutex);
        // Covers requests that have arrived but are not waiting yet. One that arrives later needs
        // another release.
        m_routes->releasedUpTo = m_routes->arrivals;
    }
    m_routes->released.notify_all();
}

} // namespace vantoro::test
