/*
 * Sends an HTTP request and turns its reply into a `Stream` of events. `connect` only prepares the
 * stream; listening to it sends the request, the reply's head decides whether the body goes to the
 * parser or into a failure, and the reply's end settles how the stream ends. Normal ends, failures
 * and cancellation all go through `close`, after which `connect` can set up a new stream.
 */
#include "utils/sse_client/sse_client.h"

#include "utils/sse_client/sse_response_exception.h"

#include <QNetworkRequest>

namespace vantoro {

std::shared_ptr<SseClient> SseClient::create(QUrl url, Headers headers, QByteArray method,
                                             std::optional<nlohmann::ordered_json> body, HttpClientFactory httpClients)
{
    // `make_shared` cannot reach the private constructor. A shared owner is required, since later
    // calls take weak and shared pointers to this object.
    return std::shared_ptr<SseClient>(
        new SseClient(std::move(url), std::move(headers), std::move(method), std::move(body), std::move(httpClients)));
}

SseClient::SseClient(QUrl url, Headers headers, QByteArray method, std::optional<nlohmann::ordered_json> body,
                     HttpClientFactory httpClients)
    : m_url(std::move(url))
    , m_headers(std::move(headers))
    , m_method(std::move(method).toUpper())
    , m_body(std::move(body))
    , m_httpClients(std::move(httpClients))
    , m_parser([this](const SseEvent& event) {
        if (m_events)
            m_events->add(event);
    })
{
}

SseClient::~SseClient() = default;

Stream<SseEvent> SseClient::connect()
{
    if (m_events && !m_closed)
        return m_events->stream();
    m_closed = false;
    m_events.emplace();
    // The client owns the controller, so strong captures here would make the two keep each other
    // alive. Once the client is gone, listening sends nothing.
    const std::weak_ptr<SseClient> weak = weak_from_this();
    m_events->setOnListen([weak] {
        if (auto self = weak.lock())
            self->startListening();
    });
    m_events->setOnCancel([weak] {
        if (auto self = weak.lock())
            self->close();
    });
    return m_events->stream();
}

void SseClient::startListening()
{
    QNetworkRequest request(m_url);
    request.setRawHeader("Accept", "text/event-stream");
    request.setRawHeader("Cache-Control", "no-cache");
    // A redirect is not an event stream: it is rejected like any other status but 200.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // These come after the defaults above and replace them where the names are equal; the JSON
    // content type below replaces theirs in turn.
    for (const auto& [name, value] : m_headers)
        request.setRawHeader(name, value);
    QByteArray payload;
    // The constructor upper-cased the method, so `post` matches too. A body given with any other
    // method is not sent.
    if (m_body && m_method == "POST") {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        payload = QByteArray::fromStdString(m_body->dump());
    }
    m_httpClients.prepare(request);

    m_httpClient = m_httpClients.create();
    m_response.reset(m_httpClient->sendCustomRequest(request, m_method, payload));
    m_headChecked = false;
    m_rejected = false;
    m_rejectedBody.reset();

    // The reply's connections hold the client until `close` drops the reply.
    QNetworkReply* reply = m_response.get();
    auto self = shared_from_this();
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [self] { self->onHead(); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [self] { self->processEvents(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [self] { self->onFinished(); });
}

// Decides once per reply. While there is no status yet, `m_headChecked` stays false and a later
// call tries again.
void SseClient::onHead()
{
    if (m_headChecked || m_closed || !m_response)
        return;
    const std::optional<int> status = httpStatus(*m_response);
    if (!status)
        return;
    m_headChecked = true;
    const QString contentType = m_response->header(QNetworkRequest::ContentTypeHeader).toString();
    // A 200 with `text/event-stream; charset=utf-8` passes; a 204, or a 200 without a content
    // type, is rejected.
    m_rejected = *status != 200 || !contentType.toLower().contains(u"text/event-stream"_qs);
    if (m_rejected)
        m_rejectedBody.emplace(*m_response);
}

void SseClient::processEvents()
{
    onHead();
    if (m_closed || m_rejected || !m_headChecked)
        return;
    if (auto fed = m_parser.feed(m_response->readAll()); fed.error())
        onError(fed.failure());
}

void SseClient::onFinished()
{
    if (m_closed || !m_response)
        return;
    onHead();
    if (!m_headChecked) {
        onError(connectionFailure(*m_response));
        return;
    }
    if (m_rejected) {
        const Result<QByteArray> body = m_rejectedBody->take(u"The reply");
        if (const Error* oversized = body.error()) {
            onError(oversized->error);
            return;
        }
        const QVariant contentType = m_response->header(QNetworkRequest::ContentTypeHeader);
        onError(makeFailure<SseResponseException>(
            *httpStatus(*m_response), contentType.isValid() ? std::optional(contentType.toString()) : std::nullopt,
            QString::fromUtf8(body.value())));
        return;
    }
    // Events that arrived before a connection broke are still delivered. A parse failure or a
    // cancelling listener closes the client in here and drops the reply, so `m_closed` is checked
    // before `m_response` is used again.
    processEvents();
    if (m_closed)
        return;
    if (m_response->error() != QNetworkReply::NoError) {
        onError(connectionFailure(*m_response));
        return;
    }
    // Reached only without a network error: an event cut off by a broken connection is not
    // delivered.
    if (auto finished = m_parser.finish(); finished.error()) {
        onError(finished.failure());
        return;
    }
    close();
}

void SseClient::onError(Failure failure)
{
    if (m_closed)
        return;
    // The listener gets the failure first, then the end of the stream from `close`.
    if (m_events)
        m_events->addError(std::move(failure));
    close();
}

void SseClient::close()
{
    if (m_closed)
        return;
    // Set first, so that a nested call, such as from a listener reacting to the end, returns at
    // once.
    m_closed = true;
    // Keep this object alive to the end of the call: dropping the reply drops its holders.
    auto self = shared_from_this();
    if (m_response) {
        // `abort` emits `finished`, which would otherwise run `onFinished` in the middle of
        // closing.
        QObject::disconnect(m_response.get(), nullptr, nullptr, nullptr);
        m_response->abort();
    }
    m_rejectedBody.reset();
    m_response.reset();
    m_httpClient.reset();
    if (m_events && !m_events->isClosed())
        m_events->close();
    m_parser.reset();
}

} // namespace vantoro
