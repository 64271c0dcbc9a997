/*
 * Answers the app's update calls on a method channel and reports progress on an event channel. A
 * check fetches the feed, compares versions and, for a newer one with an https page, remembers
 * that page. A later install call hands the page to the URL opener and forgets it; a cancel call
 * just forgets it. The calls return at once with plain success or an error, so what a check found
 * is told only through events.
 */
#include "self_update_service.h"

#include "platform/update/self_update_channels.h"
#include "utils/detached.h"
#include "utils/bounded_json.h"
#include "utils/bounded_reply_body.h"
#include "utils/network_reply.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QVersionNumber>

namespace vantoro::host {

namespace {

QVariantMap eventData(const QString& key, const QString& value)
{
    QVariantMap data;
    data.insert(key, value);
    return data;
}

struct FeedEntry {
    QString version;
    QUrl downloadPage;
};

// None when the body is no JSON object with a text version. A missing or non-text download_url
// still gives an entry, with an empty page that check() refuses if the version is newer.
std::optional<FeedEntry> readFeed(const QByteArray& body)
{
    const Result<Json> parsed = parseBoundedJson(body, u"The update feed");
    if (parsed.error())
        return std::nullopt;
    const Json& json = parsed.value();
    if (!json.is_object() || !json.contains("version") || !json["version"].is_string())
        return std::nullopt;
    FeedEntry entry{.version = QString::fromStdString(json["version"].get<std::string>()), .downloadPage = {}};
    if (json.contains("download_url") && json["download_url"].is_string())
        entry.downloadPage = QUrl(QString::fromStdString(json["download_url"].get<std::string>()), QUrl::StrictMode);
    return entry;
}

} // namespace

// Compares number by number, not as text. A suffix is ignored: "2.3.0-beta" reads as 2.3.0 and so
// is not newer than "2.3.0".
bool isNewerVersion(const QString& candidate, const QString& current)
{
    return QVersionNumber::compare(QVersionNumber::fromString(candidate), QVersionNumber::fromString(current)) > 0;
}

SelfUpdateService::SelfUpdateService(BinaryMessenger& messenger, Config config, UrlOpener openUrl, QObject* parent)
    : QObject(parent)
    , m_methods(QString::fromUtf16(self_update::kMethodChannel), messenger)
    , m_events(QString::fromUtf16(self_update::kEventChannel), messenger)
    , m_config(std::move(config))
    , m_openUrl(std::move(openUrl))
{
    m_methods.setMethodCallHandler([this](MethodCall call) { return handle(std::move(call)); });
    m_events.setStreamHandler({
        .onListen =
            [this](QVariant, EventSink sink) {
                m_sink.emplace(std::move(sink));
                return MethodResult::success();
            },
        .onCancel = [this](QVariant) { m_sink.reset(); },
    });
}

// Events sent while nobody listens are dropped, not queued.
void SelfUpdateService::send(const QString& type, QVariantMap data)
{
    if (!m_sink)
        return;
    QVariantMap event;
    event.insert(u"type"_qs, type);
    if (!data.isEmpty())
        event.insert(u"data"_qs, data);
    m_sink->success(event);
}

QCoro::Task<MethodResult> SelfUpdateService::handle(MethodCall call)
{
    const QString& method = call.method;
    if (method == QStringView(self_update::kSetScheduledCheckInterval))
        co_return MethodResult::success(); // this layer never checks on its own
    if (method == QStringView(self_update::kSetFeedUrl)) {
        // A refused address leaves the former feed in place; an accepted one counts from the next
        // check on.
        const QUrl url(call.arguments.toMap().value(u"url"_qs).toString(), QUrl::StrictMode);
        if (!url.isValid() || url.scheme() != u"https")
            co_return MethodResult::error(u"invalid_feed_url"_qs, u"更新源地址无效"_qs);
        m_config.feedUrl = url;
        co_return MethodResult::success();
    }
    if (method == QStringView(self_update::kCheckForUpdates)) {
        // Not awaited: the caller gets its success without waiting for the feed.
        runDetached(this, check());
        co_return MethodResult::success();
    }
    if (method == QStringView(self_update::kInstallUpdate)) {
        if (!m_readyDownloadPage)
            co_return MethodResult::error(u"no_update_ready"_qs, u"没有可安装的更新"_qs);
        // Taken out before opening, so one found update serves one install call; another needs a
        // new check.
        const QUrl page = *std::exchange(m_readyDownloadPage, std::nullopt);
        if (!m_openUrl(page))
            co_return MethodResult::error(u"open_failed"_qs, u"无法打开下载页面"_qs);
        send(u"dismissed"_qs);
        co_return MethodResult::success();
    }
    if (method == QStringView(self_update::kCancelUpdate)) {
        m_readyDownloadPage.reset();
        send(u"dismissed"_qs);
        co_return MethodResult::success();
    }
    co_return MethodResult::notImplemented();
}

QCoro::Task<void> SelfUpdateService::check()
{
    send(u"checking"_qs);
    if (!m_config.feedUrl) {
        send(u"update-not-available"_qs);
        co_return;
    }
    // The service may be destroyed while the request runs. Nothing of it may be touched after the
    // wait until this pointer has been tested.
    const QPointer<SelfUpdateService> self(this);
    QNetworkRequest request(*m_config.feedUrl);
    m_config.httpClients.prepare(request);
    // Client, reply and body live in the coroutine across the wait and go in reverse order, so the
    // reply never outlasts its client.
    const HttpClientPtr client = m_config.httpClients.create();
    const ReplyPtr reply(client->get(request));
    BoundedReplyBody body(*reply);
    co_await qCoro(reply.get()).waitForFinished();
    if (!self)
        co_return;

    const Result<QByteArray> bytes = body.take(u"The update feed");
    const std::optional<int> status = httpStatus(*reply);
    // A failed transfer, an oversized body, a status other than 200 and an unreadable feed all end
    // in the same error event.
    const std::optional<FeedEntry> entry = bytes.ok() && status == 200 ? readFeed(bytes.value()) : std::nullopt;
    if (!entry) {
        send(u"error"_qs, eventData(u"error"_qs, u"无法读取更新信息"_qs));
        co_return;
    }
    // Tested before the page, so a feed naming the current version without a usable page reports
    // no update rather than an error.
    if (!isNewerVersion(entry->version, m_config.currentVersion)) {
        send(u"update-not-available"_qs);
        co_return;
    }
    // Only an encrypted page is ever opened; nothing downloaded is run.
    if (!entry->downloadPage.isValid() || entry->downloadPage.scheme() != u"https") {
        send(u"error"_qs, eventData(u"error"_qs, u"更新下载地址无效"_qs));
        co_return;
    }
    // Stored before the events go out, so an install call made in answer to them finds the page.
    m_readyDownloadPage = entry->downloadPage;
    send(u"update-available"_qs, eventData(u"version"_qs, entry->version));
    send(u"update-ready"_qs, eventData(u"version"_qs, entry->version));
}

} // namespace vantoro::host
