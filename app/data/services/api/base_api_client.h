#pragma once

#include "data/services/api/api_request_cancellation.h"
#include "utils/bounded_json.h"
#include "utils/delete_later.h"
#include "utils/http_client_factory.h"
#include "utils/json.h"
#include "utils/lifetime_guard.h"
#include "utils/percent_encoded_query.h"
#include "utils/result.h"
#include "utils/sse_client/sse_event.h"
#include "utils/stream_response.h"
#include "utils/web_socket_channel.h"

#include <QCoroTask>
#include <QMap>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

class AppDeviceInfoProvider;
class AppInfoProvider;
class Clock;

using HttpHeaders = QMap<QString, QString>;
using WebSocketPtr = std::unique_ptr<WebSocketChannel>;

// Where the service lives. Production: https on port 443, wss for sockets.
struct ApiClientConfig {
    QString host = {};
    int port = 443;
    QString scheme = QStringLiteral("https");
    QString webSocketScheme = QStringLiteral("wss");

    // The service at `baseUrl`; http pairs with ws, https with wss.
    [[nodiscard]] static ApiClientConfig fromBaseUrl(const QUrl& baseUrl);
};

struct RequestOptions {
    std::optional<Json> jsonBody = {};
    std::optional<QueryParams> queryParams = {};
    bool requireAuth = true;
    std::shared_ptr<ApiRequestCancellation> cancellation = {};
};

// The one client of the service's API: JSON requests in the service's envelope, event
// streams and the session socket, all with the base headers and the session hooks.
class BaseApiClient {
public:
    // Asynchronous so that the signed-in state can finish loading before a request is sent:
    // "no token" must mean signed out, never "not read yet".
    using AuthHeaderProvider = std::function<QCoro::Task<std::optional<QString>>()>;
    using Hook = std::function<void()>;
    using AnalyticsHeadersProvider = std::function<QCoro::Task<HttpHeaders>()>;
    template<typename T>
    using DataParser = std::function<Result<T>(const Json&)>;

    BaseApiClient(ApiClientConfig config, HttpClientFactory httpClients, AppDeviceInfoProvider& deviceInfo,
                  AppInfoProvider& appInfo, Clock& clock, AnalyticsHeadersProvider analyticsHeaders);
    virtual ~BaseApiClient();
    BaseApiClient(const BaseApiClient&) = delete;
    BaseApiClient& operator=(const BaseApiClient&) = delete;

    void setAuthHeaderProvider(AuthHeaderProvider provider) { m_authHeaderProvider = std::move(provider); }
    void setLogoutHandler(Hook handler) { m_logoutHandler = std::move(handler); }
    void setLoginNavigationHandler(Hook handler) { m_loginNavigationHandler = std::move(handler); }

    // `Ok` with the envelope's "data" read by `dataParser`; an empty `Ok` for an optional
    // value when "data" is missing or null.
    template<typename T>
    [[nodiscard]] QCoro::Task<Result<T>> sendRequest(DataParser<T> dataParser, QString method, QString path,
                                                     RequestOptions options = {});
    // For calls whose "data" nobody reads.
    [[nodiscard]] QCoro::Task<Result<void>> sendRequest(QString method, QString path, RequestOptions options = {});

    // A GET event stream; errors are `ApiError`s, and a 401 runs the session hooks.
    [[nodiscard]] StreamResponse<SseEvent> sendRawSseRequest(QString path, std::optional<QString> lastEventId);

    // The written-test answer stream: a JSON POST whose events each carry one JSON value.
    template<typename T>
    [[nodiscard]] StreamResponse<T> sendStreamRequest(Json body, DataParser<T> convert);

    // An open socket whose first messages wait for their listener; with `requireAuth` the session token travels as the
    // "token" query value.
    [[nodiscard]] QCoro::Task<Result<WebSocketPtr>> connectWebSocket(QString pathOrUrl, QueryParams queryParams,
                                                                     bool requireAuth = true);

    // True while the service itself is on this machine (tests, the sandbox): only then may
    // uploads that leave the client go out over plain http to a loopback address.
    [[nodiscard]] bool isServiceOnLoopback() const;

    static constexpr auto kWrittenTestStreamPath = u"/api/interview/written_exam_question/v3";

private:
    [[nodiscard]] QCoro::Task<Result<std::optional<Json>>> sendForData(QString method, QString path,
                                                                       RequestOptions options);
    // The envelope's "data" of a reply's body; a 401 runs the session hooks.
    [[nodiscard]] Result<std::optional<Json>> decodeReply(int status, const QByteArray& bytes);
    struct EventStreamConnection;
    [[nodiscard]] StreamResponse<SseEvent> openEventStream(QString path, QByteArray method, std::optional<Json> body,
                                                           std::optional<QString> lastEventId);
    QCoro::Task<void> startEventStream(std::shared_ptr<EventStreamConnection> connection,
                                       StreamController<SseEvent> controller, QUrl url, QByteArray method,
                                       std::optional<Json> body, std::optional<QString> lastEventId);
    [[nodiscard]] Stream<SseEvent> normalizeRawSseErrors(Stream<SseEvent> source);

    [[nodiscard]] QCoro::Task<HttpHeaders> baseHeaders();
    [[nodiscard]] QCoro::Task<HttpHeaders> appMetadataHeaders();
    [[nodiscard]] QCoro::Task<HttpHeaders> analyticsHeaders();
    [[nodiscard]] QCoro::Task<std::optional<QString>> authHeader() const;
    void handle401Error();
    [[nodiscard]] QUrl serviceUrl(const QString& path, const std::optional<QueryParams>& query) const;

    template<typename T>
    [[nodiscard]] static Result<T> parseData(const DataParser<T>& dataParser, const std::optional<Json>& data);

    ApiClientConfig m_config;
    HttpClientFactory m_httpClients;
    AppDeviceInfoProvider& m_deviceInfo;
    AppInfoProvider& m_appInfo;
    Clock& m_clock;
    AnalyticsHeadersProvider m_analyticsHeadersProvider;
    AuthHeaderProvider m_authHeaderProvider;
    Hook m_logoutHandler;
    Hook m_loginNavigationHandler;
    // Last, so it goes first: requests, streams and sockets in flight end before the rest.
    LifetimeGuard m_lifetime;
};

// A reply whose shape is not what the call expects.
[[nodiscard]] Error malformedReply(const QString& why);

// The "data" of a 200 reply's envelope, nothing when it is missing or null, or the failure its
// business code or its form makes.
[[nodiscard]] Result<std::optional<Json>> decodeServiceEnvelope(const QByteArray& bytes);

template<typename T>
Result<T> BaseApiClient::parseData(const DataParser<T>& dataParser, const std::optional<Json>& data)
{
    if (!data) {
        if constexpr (isOptional<T>)
            return Ok{};
        else
            return malformedReply(u"The reply has no data"_qs);
    }
    try {
        return dataParser(*data);
    } catch (const Json::exception& mismatch) {
        return malformedReply(QString::fromUtf8(mismatch.what()));
    }
}

template<typename T>
QCoro::Task<Result<T>> BaseApiClient::sendRequest(DataParser<T> dataParser, QString method, QString path,
                                                  RequestOptions options)
{
    auto data = co_await sendForData(std::move(method), std::move(path), std::move(options));
    if (data.error())
        co_return *data.error();
    co_return parseData(dataParser, data.value());
}

template<typename T>
StreamResponse<T> BaseApiClient::sendStreamRequest(Json body, DataParser<T> convert)
{
    auto events = openEventStream(QString::fromUtf16(kWrittenTestStreamPath), "POST", std::move(body), {});
    return StreamResponse<T>{
        events.stream.mapResult([convert = std::move(convert)](const SseEvent& event) -> Result<T> {
            const Result<Json> value = parseBoundedJson(event.data.toUtf8(), u"An event's data");
            if (const Error* error = value.error())
                return *error;
            return parseData<T>(convert, value.value());
        }),
        events.cancel,
    };
}

} // namespace vantoro
