/*
 * Turns calls into HTTP requests, event streams and sockets to one configured service, each with
 * the same base headers. A JSON request collects headers, then the token, then sends, and its
 * reply passes through decodeReply and the envelope check. Event streams connect only once
 * somebody listens. Nearly every step waits, and the client may be destroyed during a wait, so
 * coroutines take a watch on m_lifetime first and ask it before they touch a member again. Work in
 * flight is tracked there too, so that it can be stopped when the client goes.
 */
#include "data/services/api/base_api_client.h"

#include "data/services/analytics/app_device_info_provider.h"
#include "data/services/analytics/best_effort_app_device_info.h"
#include "data/services/api/api_error.h"
#include "data/services/app_info/app_info_provider.h"
#include "utils/address_without_query.h"
#include "utils/bounded_json.h"
#include "utils/bounded_reply_body.h"
#include "utils/network_exception.h"
#include "utils/network_reply.h"
#include "utils/sse_client/sse_client.h"
#include "utils/sse_client/sse_response_exception.h"
#include "utils/strict_utf8.h"
#include "utils/web_address.h"

#include <QCoroNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrlQuery>
#include <QWebSocket>

#include <algorithm>

namespace vantoro {

namespace {

// The trailing space belongs to it, so that removing the prefix leaves the bare token.
constexpr auto kBearerPrefix = u"Bearer ";
constexpr auto kReplySubject = u"The reply";

// The envelope's "code" when it is a whole number; 0 otherwise.
qint64 businessCodeFromResponse(const QString& body)
{
    // More lenient than decodeServiceEnvelope: the code only adds detail to a failure already
    // known, so an unreadable body gives 0 and not a second failure.
    const Result<Json> parsed = parseBoundedJson(body.toUtf8(), kReplySubject);
    if (parsed.error() || !parsed.value().is_object() || !parsed.value().contains("code"))
        return 0;
    const Json& code = parsed.value()["code"];
    if (code.is_number_integer())
        return code.get<qint64>();
    if (code.is_number_float()) {
        const double value = code.get<double>();
        // Takes 1001.0 as 1001 and refuses 1.5. The bound stays under the qint64 maximum of about
        // 9.22e18, beyond which the cast would be undefined.
        if (std::isfinite(value) && std::trunc(value) == value && std::abs(value) < 9.0e18)
            return static_cast<qint64>(value);
    }
    return 0;
}

QNetworkRequest jsonRequest(const QUrl& url, const HttpHeaders& headers)
{
    // Copies the given headers and nothing more; the content type is added by sendForData, and
    // only when there is a body.
    QNetworkRequest request(url);
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    return request;
}

} // namespace

Error malformedReply(const QString& why)
{
    return Error{makeFailure<FormatException>(why)};
}

ApiClientConfig ApiClientConfig::fromBaseUrl(const QUrl& baseUrl)
{
    const bool secure = baseUrl.scheme() != u"http";
    return ApiClientConfig{
        .host = baseUrl.host(),
        .port = baseUrl.port(secure ? 443 : 80),
        .scheme = secure ? u"https"_qs : u"http"_qs,
        .webSocketScheme = secure ? u"wss"_qs : u"ws"_qs,
    };
}

bool BaseApiClient::isServiceOnLoopback() const
{
    return isLoopbackHost(m_config.host);
}

BaseApiClient::BaseApiClient(ApiClientConfig config, HttpClientFactory httpClients, AppDeviceInfoProvider& deviceInfo,
                             AppInfoProvider& appInfo, Clock& clock, AnalyticsHeadersProvider analyticsHeaders)
    : m_config(std::move(config))
    , m_httpClients(std::move(httpClients))
    , m_deviceInfo(deviceInfo)
    , m_appInfo(appInfo)
    , m_clock(clock)
    , m_analyticsHeadersProvider(std::move(analyticsHeaders))
{
}

BaseApiClient::~BaseApiClient() = default;

// The configuration keeps no path of the base address, so `path` must be complete and start with
// "/": QUrl treats an address with a host and a relative path as invalid.
QUrl BaseApiClient::serviceUrl(const QString& path, const std::optional<QueryParams>& query) const
{
    QUrl url;
    url.setScheme(m_config.scheme);
    url.setHost(m_config.host);
    url.setPort(m_config.port);
    // Paths arrive encoded, so an id can keep a "/" inside its one segment.
    url.setPath(path, QUrl::TolerantMode);
    return query ? withQueryItems(url, *query) : url;
}

QCoro::Task<HttpHeaders> BaseApiClient::appMetadataHeaders()
{
    // These two go out even when the app info cannot be read.
    HttpHeaders headers{
        {u"X-App-Biz"_qs, u"interview"_qs},
        {u"X-App-Bundle-Id"_qs, u"com.tervask.vantoro"_qs},
    };
    // Taken before the first wait, while the client surely exists. After the wait it decides
    // whether m_deviceInfo and m_clock may still be used.
    const LifetimeGuard::Watch client = m_lifetime.watch();
    const Result<AppInfoSnapshot> appInfo = co_await m_appInfo.getAppInfo();
    if (!client.alive())
        co_return headers;
    if (appInfo.ok()) {
        headers.insert(u"X-App-Version"_qs, appInfo.value().version.trimmed());
        headers.insert(u"X-App-Build-Number"_qs, appInfo.value().buildNumberText.trimmed());
        headers.insert(u"X-App-Platform"_qs, u"macos"_qs);
        headers.insert(u"X-App-OS-Name"_qs, u"macos"_qs);
    }
    // No member is read after this wait, so no second check follows it.
    const AppDeviceInfo device = co_await bestEffortAppDeviceInfo(m_deviceInfo, m_clock);
    const auto properties = device.toAnalyticsProperties();
    // Inserting replaces: a device property whose key is already present wins over the value set
    // above.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        headers.insert(it.key(), it.value());
    co_return headers;
}

QCoro::Task<HttpHeaders> BaseApiClient::analyticsHeaders()
{
    if (!m_analyticsHeadersProvider)
        co_return HttpHeaders{};
    // The provider may be a coroutine that reads its captures after a wait: keep them.
    const AnalyticsHeadersProvider provider = m_analyticsHeadersProvider;
    co_return co_await provider();
}

QCoro::Task<HttpHeaders> BaseApiClient::baseHeaders()
{
    const LifetimeGuard::Watch client = m_lifetime.watch();
    HttpHeaders headers = co_await appMetadataHeaders();
    // The analytics values win over the metadata where both have a key. If the client is gone, the
    // metadata alone is returned, and the callers ask their own watch before they send.
    if (client.alive())
        headers.insert(co_await analyticsHeaders());
    co_return headers;
}

QCoro::Task<std::optional<QString>> BaseApiClient::authHeader() const
{
    // No provider and a provider without a token look the same to the callers.
    if (!m_authHeaderProvider)
        co_return std::nullopt;
    // Copied into this frame, as the analytics provider is: the member may be replaced or
    // destroyed while the copy's coroutine still waits.
    const AuthHeaderProvider provider = m_authHeaderProvider;
    co_return co_await provider();
}

// Logout comes first, so the navigation hook runs with the logout already begun. The logout hook
// must leave this client alive, because the next hook is read from it. Repeated 401s are not
// merged: three requests refused together run the hooks three times.
void BaseApiClient::handle401Error()
{
    if (m_logoutHandler)
        m_logoutHandler();
    if (m_loginNavigationHandler)
        m_loginNavigationHandler();
}

QCoro::Task<Result<void>> BaseApiClient::sendRequest(QString method, QString path, RequestOptions options)
{
    // The envelope is still checked, so a non-zero business code is a failure here too, although
    // the data is dropped.
    auto data = co_await sendForData(std::move(method), std::move(path), std::move(options));
    if (data.error())
        co_return *data.error();
    co_return Ok{};
}

QCoro::Task<Result<std::optional<Json>>> BaseApiClient::sendForData(QString method, QString path,
                                                                    RequestOptions options)
{
    // Refers into this frame's own `options`, which the coroutine holds by value until it ends.
    const auto& cancellation = options.cancellation;
    if (cancellation && cancellation->isCancelled())
        co_return Error{ApiRequestCancelledException::instance()};

    const LifetimeGuard::Watch client = m_lifetime.watch();
    const QUrl url = serviceUrl(path, options.queryParams);
    HttpHeaders headers = co_await baseHeaders();
    if (client.alive() && options.requireAuth) {
        // A missing token does not stop the request. It goes out without the header and the
        // service's answer decides.
        const std::optional<QString> authorization = co_await authHeader();
        if (authorization)
            headers.insert(u"authorization"_qs, *authorization);
    }
    // A client gone while the headers were made sends nothing.
    if (!client.alive())
        co_return Error{ApiRequestCancelledException::instance()};
    QNetworkRequest request = jsonRequest(url, headers);
    // A redirect is an answer like every other non-200: following it would re-send a POST as
    // a GET without its body and report the new target's answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Stays empty for a request without JSON, which then has no content type either.
    QByteArray body;
    if (options.jsonBody) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=utf-8"));
        body = QByteArray::fromStdString(options.jsonBody->dump());
    }
    m_httpClients.prepare(request);

    // Nothing has opened yet: a cancel that came meanwhile stops it here.
    if (cancellation && cancellation->isCancelled())
        co_return Error{ApiRequestCancelledException::instance()};

    // Declared before the reply, so that the reply is released first, while the network client
    // that made it still exists. This frame owns both until the answer is read.
    const HttpClientPtr http = m_httpClients.create();
    const ReplyPtr reply(http->sendCustomRequest(request, method.toUtf8(), body));
    BoundedReplyBody replyBody(*reply);
    // When the client goes, the abort finishes the reply and so ends the wait below. The QPointer
    // turns null if the reply is deleted first.
    const LifetimeGuard::Tracked inFlight = m_lifetime.track([reply = QPointer<QNetworkReply>(reply.get())] {
        if (reply)
            reply->abort();
    });
    // The cancellation knows the reply only between attach and detach, so it keeps no pointer to
    // it once this frame ends.
    if (cancellation)
        cancellation->attach(reply.get());
    co_await qCoro(reply.get()).waitForFinished();
    if (cancellation)
        cancellation->detach(reply.get());
    // Aborted as the client went: the closed connection's failure, nothing of the client.
    if (!client.alive())
        co_return Error{connectionFailure(*reply)};

    // Taken before the status is looked at: a body that fails here is reported as such and never
    // reaches decodeReply or the 401 hooks.
    Result<QByteArray> bytes = replyBody.take(kReplySubject);
    if (const Error* oversized = bytes.error())
        co_return *oversized;
    // The status decides and not the reply's error, because Qt reports a 404 as an error as well,
    // and that answer must still reach decodeReply.
    const std::optional<int> status = httpStatus(*reply);
    if (!status)
        co_return Error{connectionFailure(*reply)};
    co_return decodeReply(*status, std::move(bytes).takeValue());
}

Result<std::optional<Json>> BaseApiClient::decodeReply(int status, const QByteArray& bytes)
{
    // Only 200 counts as success. A 204 or an unfollowed 302 becomes an ApiError with business
    // code 0 and the body as its text.
    if (status != 200) {
        const std::optional<QString> response = decodeStrictUtf8(bytes);
        if (!response)
            return malformedReply(u"The reply is not valid UTF-8"_qs);
        if (status == 401)
            handle401Error();
        return Error{makeFailure<ApiError>(status, 0, *response)};
    }
    return decodeServiceEnvelope(bytes);
}

Result<std::optional<Json>> decodeServiceEnvelope(const QByteArray& bytes)
{
    // Valid JSON is valid UTF-8: the reply becomes text only for a failure that keeps it.
    Result<Json> parsed = parseBoundedJson(bytes, kReplySubject);
    if (const Error* error = parsed.error())
        return *error;
    Json envelope = std::move(parsed).takeValue();
    // An integer is required: 0 passes, while 0.0 or "0" makes the reply malformed.
    if (!envelope.is_object() || !envelope.contains("code") || !envelope["code"].is_number_integer())
        return malformedReply(u"The reply is not an envelope with an integer code"_qs);
    const auto code = envelope["code"].get<qint64>();
    // A 200 with code 1001 gives an ApiError holding both numbers. The session hooks follow the
    // HTTP status alone, so a business code of 401 does not run them.
    if (code != 0)
        return Error{makeFailure<ApiError>(200, code, QString::fromUtf8(bytes))};
    const auto data = envelope.find("data");
    // {"code":0} and {"code":0,"data":null} give the same empty result; parseData then decides
    // whether the expected type may be missing.
    if (data == envelope.end() || data->is_null())
        return Ok{};
    return Ok{std::optional<Json>(std::move(*data))};
}

StreamResponse<SseEvent> BaseApiClient::sendRawSseRequest(QString path, std::optional<QString> lastEventId)
{
    auto events = openEventStream(std::move(path), "GET", std::nullopt, std::move(lastEventId));
    // Only the events are wrapped. The cancel handle stays the connection's own, so it works even
    // before anybody listens.
    return StreamResponse<SseEvent>{normalizeRawSseErrors(std::move(events.stream)), events.cancel};
}

// Passes events on unchanged and turns a refused HTTP status into the ApiError that JSON requests
// give. The source is listened to only when the returned stream is, which keeps the connection
// from opening early.
Stream<SseEvent> BaseApiClient::normalizeRawSseErrors(Stream<SseEvent> source)
{
    StreamController<SseEvent> controller;
    // Shared because the subscription exists only after listening starts, while the cancel handler
    // set below must already be able to reach it.
    auto upstream = std::make_shared<StreamSubscription>();
    controller.setOnCancel([upstream] { upstream->cancel(); });
    // The controller keeps this handler, so a strong copy in it would make the controller hold
    // itself. Once listening starts, the source's callbacks hold it strongly.
    controller.setOnListen([this, client = m_lifetime.watch(), upstream, source, weak = controller.weak()] {
        auto alive = weak.lock();
        if (!alive)
            return;
        *upstream = source.listen({
            .onData = [controller = *alive](const SseEvent& event) mutable { controller.add(event); },
            .onError =
                [this, client, controller = *alive](const Failure& failure) mutable {
                    // Other failures, such as a lost connection, have no status and pass through
                    // as they are.
                    if (const auto* rejected = dynamic_cast<const SseResponseException*>(failure.get())) {
                        // The stream can outlive the client, so `this` is used only while the
                        // watch says it exists. The conversion below needs no member.
                        if (rejected->statusCode() == 401 && client.alive())
                            handle401Error();
                        controller.addError(makeFailure<ApiError>(
                            rejected->statusCode(), businessCodeFromResponse(rejected->body()), rejected->body()));
                    } else {
                        controller.addError(failure);
                    }
                    // The first error is final: the listener gets it and then the end of the
                    // stream.
                    controller.close();
                },
            .onDone = [controller = *alive]() mutable { controller.close(); },
        });
    });
    return controller.stream();
}

// The state that the starting coroutine, the cancel handle and the lifetime guard share for one
// stream. Until `client` exists, close() only leaves the `cancelled` mark, which startEventStream
// reads before it connects.
struct BaseApiClient::EventStreamConnection {
    bool cancelled = false;
    std::shared_ptr<SseClient> client;
    StreamSubscription events;
    LifetimeGuard::Tracked inFlight;

    void close()
    {
        cancelled = true;
        if (client)
            client->close();
    }
};

StreamResponse<SseEvent> BaseApiClient::openEventStream(QString path, QByteArray method, std::optional<Json> body,
                                                        std::optional<QString> lastEventId)
{
    auto connection = std::make_shared<EventStreamConnection>();
    StreamController<SseEvent> controller;
    // The address is fixed now, but headers, token and connection wait for a listener. A stream
    // nobody listens to therefore sends nothing.
    controller.setOnListen([this, client = m_lifetime.watch(), connection, weak = controller.weak(),
                            url = serviceUrl(path, std::nullopt), method, body, lastEventId] {
        auto alive = weak.lock();
        if (!alive)
            return;
        // Started without being awaited: a QCoro task runs on when its handle is dropped. If the
        // client is already gone, the listener gets an ended stream without an error.
        if (client.alive())
            startEventStream(connection, *alive, url, method, body, lastEventId);
        else
            alive->close();
    });
    // Dropping the subscription and calling the cancel handle both end in the same close().
    controller.setOnCancel([connection] { connection->close(); });

    // A cancel before the headers are ready keeps the connection from ever opening.
    auto cancel = [connection]() -> QCoro::Task<void> {
        // Runs before any wait, so the lambda's capture is read while the lambda still exists.
        connection->close();
        co_return;
    };
    return StreamResponse<SseEvent>{controller.stream(), cancel};
}

// The arguments are taken by value because nobody awaits this coroutine: its frame must own all it
// needs after the listen handler has returned.
QCoro::Task<void> BaseApiClient::startEventStream(std::shared_ptr<EventStreamConnection> connection,
                                                  StreamController<SseEvent> controller, QUrl url, QByteArray method,
                                                  std::optional<Json> body, std::optional<QString> lastEventId)
{
    const LifetimeGuard::Watch client = m_lifetime.watch();
    HttpHeaders headers = co_await baseHeaders();
    std::optional<QString> authorization;
    if (client.alive())
        authorization = co_await authHeader();
    // One check after both waits covers a cancel and a client gone during either; the stream then
    // ends without an error.
    if (connection->cancelled || !client.alive()) {
        controller.close();
        co_return;
    }
    if (authorization)
        headers.insert(u"authorization"_qs, *authorization);
    // By the event stream standard, this header tells the service after which event to resume.
    if (lastEventId)
        headers.insert(u"Last-Event-ID"_qs, *lastEventId);
    SseClient::Headers raw;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        raw.append({it.key().toUtf8(), it.value().toUtf8()});
    connection->client = SseClient::create(url, raw, method, body, m_httpClients);
    // Tracked before connecting, so the guard knows of the stream from its start. The pointer is
    // weak because the connection holds this tracking itself.
    connection->inFlight = m_lifetime.track([weak = std::weak_ptr(connection)] {
        if (const auto open = weak.lock())
            open->close();
    });
    connection->events = connection->client->connect().listen({
        .onData = [controller](const SseEvent& event) mutable { controller.add(event); },
        .onError = [controller](const Failure& failure) mutable { controller.addError(failure); },
        .onDone = [controller]() mutable { controller.close(); },
    });
}

QCoro::Task<Result<WebSocketPtr>> BaseApiClient::connectWebSocket(QString pathOrUrl, QueryParams queryParams,
                                                                  bool requireAuth)
{
    const LifetimeGuard::Watch client = m_lifetime.watch();
    if (requireAuth) {
        const std::optional<QString> authorization = co_await authHeader();
        if (!client.alive())
            co_return Error{ApiRequestCancelledException::instance()};
        // Without a token an empty "token" value is still sent.
        QString token = authorization.value_or(QString());
        // "Bearer abc" becomes "abc", since the query carries the bare token.
        token.remove(QString::fromUtf16(kBearerPrefix));
        // Drops a token the caller passed, so that the parameters hold exactly one.
        queryParams.removeIf([](const auto& item) { return item.first == u"token"; });
        queryParams.append({u"token"_qs, token});
    }

    QUrl url(pathOrUrl, QUrl::StrictMode);
    // Everything without one of these two schemes is taken as a path on the service:
    // "/api/interview/session/v2" has no scheme and goes through serviceUrl.
    const bool absolute = url.scheme() == u"ws" || url.scheme() == u"wss";
    if (absolute) {
        // A token, the session's or a processing node's own, never travels over a weaker
        // transport than the service's.
        const bool carriesToken = std::any_of(queryParams.cbegin(), queryParams.cend(),
                                              [](const auto& item) { return item.first == u"token"; })
            || QUrlQuery(url).hasQueryItem(u"token"_qs);
        // A service reached over plain http has ws as its own socket scheme, so there a token may
        // use ws. The failure names the address without its query, where a token could stand.
        if (carriesToken && url.scheme() == u"ws" && m_config.webSocketScheme == u"wss")
            co_return Error{makeFailure<FormatException>(u"Refusing an unencrypted socket for a token"_qs,
                                                         addressWithoutQuery(url))};
        url = withQueryItems(url, queryParams);
    } else {
        url = serviceUrl(pathOrUrl, queryParams);
        url.setScheme(m_config.webSocketScheme);
    }

    const HttpHeaders headers = co_await baseHeaders();
    if (!client.alive())
        co_return Error{ApiRequestCancelledException::instance()};
    // The base headers hold no authorization: here the session token travels in the query alone.
    QNetworkRequest request = jsonRequest(url, headers);
    m_httpClients.prepare(request);

    auto channel = std::make_unique<WebSocketChannel>(std::unique_ptr<QWebSocket, DeleteLater>(new QWebSocket));
    // Set before opening, so the limit holds from the first message on.
    channel->socket().setMaxAllowedIncomingMessageSize(kMaxInputBytes);
    // Opening is in flight until it ends; an open socket is the caller's. The tracking ends
    // before the channel leaves this frame.
    const LifetimeGuard::Tracked opening
        = m_lifetime.track([opened = channel.get()] { opened->abort(u"The service client was closed"_qs); });
    const std::optional<QString> failure = co_await channel->open(request);
    if (failure)
        co_return Error{makeFailure<NetworkException>(*failure, url)};
    co_return Ok{std::move(channel)};
}

} // namespace vantoro
