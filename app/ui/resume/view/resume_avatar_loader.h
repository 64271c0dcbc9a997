#pragma once

#include "utils/http_client_factory.h"

#include <QCache>
#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

class BoundedDownload;

// Fetches resume avatars and keeps them in memory. An avatar's address comes from the service,
// so it is held to the rule of every address the service hands out
// (`isAllowedServiceSuppliedAddress`), and a redirect is followed only within the address's
// own origin. A body over `kMaxAvatarBytes` or a picture that is not PNG, JPEG or WebP is
// refused. A refused or failed avatar is remembered like a loaded one, as a null picture, so
// it is not fetched again.
class ResumeAvatarLoader final : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kMaxAvatarBytes = 2 * 1024 * 1024;
    using Done = std::function<void(QImage)>;

    // `loopbackHttpAllowed` while the service itself is on loopback (the tests, the sandbox).
    ResumeAvatarLoader(HttpClientFactory httpClients, bool loopbackHttpAllowed, QObject* parent = nullptr);
    ~ResumeAvatarLoader() override;

    // Calls `done` with the picture, or a null one, unless `context` has gone by then. A
    // remembered or refused address answers at once.
    void load(const QUrl& url, QObject* context, Done done);

    [[nodiscard]] bool isAllowedAddress(const QUrl& url) const;
    // The picture in `bytes` when it is one of the allowed formats, else a null picture.
    // Safe on any thread.
    [[nodiscard]] static QImage decode(const QByteArray& bytes);

private:
    struct Waiter {
        QPointer<QObject> context;
        Done done;
    };

    void finish(const QUrl& url, std::optional<QByteArray> body);
    QCoro::Task<> decodeAndDeliver(QUrl url, QByteArray bytes);
    void deliver(const QUrl& url, const QImage& image);

    HttpClientFactory m_httpClients;
    bool m_loopbackHttpAllowed;
    QCache<QUrl, QImage> m_cache;
    QHash<QUrl, std::shared_ptr<BoundedDownload>> m_fetches;
    QHash<QUrl, QList<Waiter>> m_waiters;
};

} // namespace vantoro
