#pragma once

#include "platform/channels/event_channel.h"
#include "platform/channels/method_channel.h"
#include "utils/http_client_factory.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

namespace vantoro::host {

// The host's side of the self-update plug-in on this platform. It learns of a newer release
// from a feed (a JSON document {"version", "download_url"}) and installs nothing itself:
// "installing" sends the user to the release's https download page. Without a feed there is
// never an update.
class SelfUpdateService : public QObject {
    Q_OBJECT

public:
    struct Config {
        std::optional<QUrl> feedUrl{};
        QString currentVersion{};
        HttpClientFactory httpClients{};
    };
    using UrlOpener = std::function<bool(const QUrl&)>;

    SelfUpdateService(BinaryMessenger& messenger, Config config, UrlOpener openUrl, QObject* parent = nullptr);

private:
    QCoro::Task<MethodResult> handle(MethodCall call);
    QCoro::Task<void> check();
    void send(const QString& type, QVariantMap data = {});

    MethodChannel m_methods;
    EventChannel m_events;
    Config m_config;
    UrlOpener m_openUrl;
    std::optional<EventSink> m_sink;
    std::optional<QUrl> m_readyDownloadPage;
};

// Whether `candidate` is a later release than `current` ("2.10.0" > "2.9.1").
[[nodiscard]] bool isNewerVersion(const QString& candidate, const QString& current);

} // namespace vantoro::host
