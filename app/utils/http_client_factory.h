#pragma once

#include "utils/delete_later.h"

#include <QList>
#include <QSslCertificate>

#include <memory>

class QNetworkAccessManager;
class QNetworkRequest;

namespace vantoro {

using HttpClientPtr = std::unique_ptr<QNetworkAccessManager, DeleteLater>;

// Makes the fresh HTTP client that each request owns, and prepares requests for it. Extra
// trusted certificates exist for tests that serve HTTPS from loopback; production has none.
class HttpClientFactory {
public:
    HttpClientFactory() = default;
    explicit HttpClientFactory(QList<QSslCertificate> extraTrustedCertificates);

    [[nodiscard]] HttpClientPtr create() const;
    void prepare(QNetworkRequest& request) const;

private:
    QList<QSslCertificate> m_extraTrustedCertificates;
};

} // namespace vantoro
