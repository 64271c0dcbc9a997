#pragma once

#include "utils/bounded_reply_body.h"
#include "utils/http_client_factory.h"
#include "utils/network_reply.h"
#include "utils/sse_client/sse_parser.h"
#include "utils/stream.h"

#include <QNetworkAccessManager>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace vantoro {

// One server-sent-event connection. The stream from `connect` opens the request when it is
// listened to and ends after the body ends, after the first failure, or on `close`. While
// the connection is open it keeps its client alive.
class SseClient : public std::enable_shared_from_this<SseClient> {
public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    [[nodiscard]] static std::shared_ptr<SseClient> create(QUrl url, Headers headers, QByteArray method = "GET",
                                                           std::optional<nlohmann::ordered_json> body = {},
                                                           HttpClientFactory httpClients = {});
    ~SseClient();
    SseClient(const SseClient&) = delete;
    SseClient& operator=(const SseClient&) = delete;

    // The stream of a new connection, or of the open one (which takes one listener).
    [[nodiscard]] Stream<SseEvent> connect();
    void close();
    [[nodiscard]] bool isClosed() const { return m_closed; }

private:
    SseClient(QUrl url, Headers headers, QByteArray method, std::optional<nlohmann::ordered_json> body,
              HttpClientFactory httpClients);

    void startListening();
    void onHead();
    void processEvents();
    void onFinished();
    void onError(Failure failure);

    QUrl m_url;
    Headers m_headers;
    QByteArray m_method;
    std::optional<nlohmann::ordered_json> m_body;
    HttpClientFactory m_httpClients;

    HttpClientPtr m_httpClient;
    ReplyPtr m_response;
    std::optional<StreamController<SseEvent>> m_events;
    SseParser m_parser;
    bool m_closed = true;
    bool m_headChecked = false;
    bool m_rejected = false; // not an event stream: the body is read for the failure
    std::optional<BoundedReplyBody> m_rejectedBody;
};

} // namespace vantoro
