#pragma once

#include <QList>
#include <QString>

#include <cstddef>
#include <functional>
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
    // The target's query as a form decoder reads it.
    [[nodiscard]] QList<std::pair<QString, QString>> query() const;
    // The page (from 1) a paged list request asks for: its first "page"; 1 when it names none.
    [[nodiscard]] int pageAsked() const;
};

// Every request a fake server received. The server threads add, the test reads.
class RequestLog {
public:
    // Told of each request as it arrives, on the server's thread.
    using Observer = std::function<void(const RecordedRequest&)>;

    void record(RecordedRequest request);
    void observe(Observer observer);
    [[nodiscard]] std::vector<RecordedRequest> all() const;
    [[nodiscard]] std::size_t size() const;
    // The page each request asked for (`RecordedRequest::pageAsked`), in order.
    [[nodiscard]] QList<int> pagesAsked() const;
    // Runs the Qt event loop until `count` requests have arrived, so the client can send
    // them; false when they have not arrived after a few seconds of real time.
    [[nodiscard]] bool waitFor(std::size_t count) const;

private:
    mutable std::mutex m_mutex;
    std::vector<RecordedRequest> m_requests;
    Observer m_observer;
};

} // namespace vantoro::test
