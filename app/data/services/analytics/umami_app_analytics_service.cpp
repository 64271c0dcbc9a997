/*
 * Turns an event into a JSON body and posts it. `track` reads the identity and screen, waits for
 * `appMetadata`, merges the property groups, sanitizes the result and hands the body to `send`,
 * which waits for the status. The service may be destroyed during any of these waits, so `track`
 * and `appMetadata` check a `QPointer` before they use members again.
 */
#include "data/services/analytics/umami_app_analytics_service.h"

#include "data/services/analytics/analytics_context_provider.h"
#include "data/services/analytics/analytics_identity_service.h"
#include "data/services/analytics/analytics_property_sanitizer.h"
#include "data/services/analytics/best_effort_app_device_info.h"
#include "data/services/app_info/app_info_provider.h"
#include "utils/deadline.h"
#include "utils/logging.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <nlohmann/json.hpp>

#include <variant>

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcUmamiAppAnalyticsService, "UmamiAppAnalyticsService")

namespace {

using Json = nlohmann::ordered_json;

// The collector's HTTP status, or why there is none.
using CollectorAnswer = std::variant<int, QString>;

// None for a value that is no text or is empty, so that `track` falls back to the context's
// screen.
std::optional<QString> stringProperty(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString || value.toString().isEmpty())
        return std::nullopt;
    return value.toString();
}

// Only texts, booleans and numbers pass the sanitizer.
Json jsonValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    // Unsigned types are read as unsigned, so that values above the signed 64-bit maximum survive.
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return value.toULongLong();
    default:
        return value.toLongLong();
    }
}

Json jsonObject(const AnalyticsProperties& properties)
{
    Json object = Json::object();
    for (const auto& [key, value] : properties.entries())
        object[key.toStdString()] = jsonValue(value);
    return object;
}

QByteArray eventBody(const UmamiAnalyticsConfig& config, const QString& eventName, const QString& id,
                     const QString& screen, const AnalyticsProperties& data)
{
    // Only `data` has been through the sanitizer. The fields around it are added afterwards, which
    // is why "url" can be a name here although it is a forbidden key word.
    Json payload = Json::object();
    payload["website"] = config.website.toStdString();
    payload["hostname"] = config.hostname.toStdString();
    payload["url"] = config.eventUrl(screen).toStdString();
    payload["name"] = eventName.toStdString();
    payload["id"] = id.toStdString();
    payload["data"] = jsonObject(data);
    Json event = Json::object();
    event["type"] = "event";
    event["payload"] = std::move(payload);
    // A text that is not valid Unicode must not cost the event: it is replaced, not thrown.
    return QByteArray::fromStdString(event.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace

UmamiAppAnalyticsService::UmamiAppAnalyticsService(AnalyticsIdentityService& identity,
                                                   AnalyticsContextProvider& context, AppDeviceInfoProvider& deviceInfo,
                                                   AppInfoProvider& appInfo, UmamiAnalyticsConfig config, Clock& clock,
                                                   QObject* parent)
    : QObject(parent)
    , m_identity(identity)
    , m_context(context)
    , m_deviceInfo(deviceInfo)
    , m_appInfo(appInfo)
    , m_config(std::move(config))
    , m_clock(clock)
{
}

// The replies are children of `m_network`, which is destroyed only after this body has run, so
// they can still be found and aborted here.
UmamiAppAnalyticsService::~UmamiAppAnalyticsService()
{
    // An abort answers the reply at once; a reply the network manager deleted unanswered
    // would leave its sender suspended for good.
    for (QNetworkReply* reply : m_network.findChildren<QNetworkReply*>())
        reply->abort();
}

QCoro::Task<bool> UmamiAppAnalyticsService::track(QString eventName, AnalyticsProperties properties)
{
    if (!m_config.enabled)
        co_return false;
    const QPointer<UmamiAppAnalyticsService> self(this);

    // Identity and screen are read before the first wait, so a sign-in or screen change while the
    // metadata loads does not relabel this event.
    const QString anonymousId = m_identity.getOrCreateAnonymousId();
    const std::optional<QString> distinctId = m_identity.getAnalyticsDistinctId();
    // The caller's "screen" text comes first, then the context's screen, then "unknown".
    const QString screen
        = stringProperty(properties.value(u"screen"_qs)).value_or(m_context.screen().value_or(QString()));
    const QString eventScreen = screen.isEmpty() ? u"unknown"_qs : screen;

    const AnalyticsProperties metadata = co_await appMetadata();
    if (!self)
        co_return false;

    AnalyticsProperties data{
        {u"schema_version"_qs, u"app_v1"_qs},
        {u"event_name"_qs, eventName},
        {u"event_origin"_qs, u"app"_qs},
        {u"anonymous_id"_qs, anonymousId},
        {u"auth_state"_qs, distinctId ? u"authenticated"_qs : u"anonymous"_qs},
    };
    if (distinctId)
        data.set(u"analytics_distinct_id"_qs, *distinctId);
    data.set(u"screen"_qs, eventScreen);
    // Unless a later group fills them, these empty texts are dropped by the sanitizer and not
    // sent.
    data.set(u"screen_section"_qs, QString());
    data.set(u"screen_ui_component"_qs, QString());
    // The order decides who wins: metadata replaces the values above, and the caller's properties
    // replace both. The "sign_in_form" of `trackAuthAction`, for example, takes the place of the
    // empty "screen_ui_component".
    data.setAll(metadata);
    data.setAll(properties);

    // Sanitizing comes after the merge, so it covers the caller's properties and the metadata
    // alike. The event's id is the distinct id if there is one, else the anonymous id.
    QByteArray body = eventBody(m_config, eventName, distinctId.value_or(anonymousId), eventScreen,
                                sanitizeAnalyticsProperties(data));
    co_return co_await send(std::move(eventName), std::move(body));
}

QCoro::Task<AnalyticsProperties> UmamiAppAnalyticsService::appMetadata()
{
    const QPointer<UmamiAppAnalyticsService> self(this);
    AnalyticsProperties metadata;
    const Result<AppInfoSnapshot> appInfo = co_await m_appInfo.getAppInfo();
    if (!self)
        co_return metadata;
    // Without app info the event still goes out, only without these four properties.
    if (appInfo.ok()) {
        const AppInfoSnapshot& info = appInfo.value();
        metadata.set(u"app_version"_qs, info.version);
        metadata.set(u"build_number"_qs, QString::number(info.buildNumber));
        metadata.set(u"app_platform"_qs, info.platform);
        // The desktop edition's platform is its operating system.
        metadata.set(u"os_name"_qs, info.platform);
    }
    // `self` is not checked again after this wait, because only locals are used from here on.
    const AppDeviceInfo device = co_await bestEffortAppDeviceInfo(m_deviceInfo, m_clock);
    const QMap<QString, QString>& deviceProperties = device.toAnalyticsProperties();
    // Set after the app's facts, so a device fact with the same key replaces one of them.
    for (auto it = deviceProperties.cbegin(); it != deviceProperties.cend(); ++it)
        metadata.set(it.key(), it.value());
    co_return metadata;
}

QCoro::Task<bool> UmamiAppAnalyticsService::send(QString eventName, QByteArray body)
{
    QNetworkRequest request(m_config.endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_qs);
    // A redirect is an answer of its own (not 2xx), never followed with the event.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    // The reply belongs to the network manager and frees itself when it finishes, so a late
    // answer needs nobody waiting for it and the request is never cut short.
    QNetworkReply* reply = m_network.post(request, body);
    Completer<CollectorAnswer> answer;
    // The lambda holds its own copy of the completer and has the reply as its context, so it does
    // not need the service to be alive.
    connect(reply, &QNetworkReply::finished, reply, [reply, answer]() mutable {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A 404 has a status and is kept as a number. The error text is used when no HTTP status
        // arrived, as after a failed connection.
        const CollectorAnswer received
            = status.isValid() ? CollectorAnswer(status.toInt()) : CollectorAnswer(reply->errorString());
        // Deleted later, not now, because the reply is still emitting the signal that runs this
        // lambda.
        reply->deleteLater();
        answer.complete(received);
    });

    // No member is used after this wait, since the service may be gone by then.
    const CollectorAnswer received = co_await awaitWithDeadline(
        answer, m_clock, kEventTimeout,
        CollectorAnswer(u"no answer within "_qs + QString::number(kEventTimeout.count()) + u" ms"_qs));
    // A status outside 2xx, such as 302 or 500, yields false without a log line; the one below
    // covers only events that got no status.
    if (const int* status = std::get_if<int>(&received))
        co_return *status >= 200 && *status <= 299;
    qCDebug(lcUmamiAppAnalyticsService).noquote()
        << u"App analytics event failed: "_qs + eventName << std::get<QString>(received);
    co_return false;
}

} // namespace vantoro
