/*
 * Creates a new network manager per call and adds the configured extra certificates to a request's
 * TLS settings. The certificates travel with the request, not with the client, so each request
 * that needs them must pass through `prepare`.
 */
#include "utils/http_client_factory.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace vantoro {

HttpClientFactory::HttpClientFactory(QList<QSslCertificate> extraTrustedCertificates)
    : m_extraTrustedCertificates(std::move(extraTrustedCertificates))
{
}

HttpClientPtr HttpClientFactory::create() const
{
    HttpClientPtr manager(new QNetworkAccessManager);
    // Each request has its own client: nothing is kept between requests.
    manager->setAutoDeleteReplies(false);
    return manager;
}

void HttpClientFactory::prepare(QNetworkRequest& request) const
{
    if (m_extraTrustedCertificates.isEmpty())
        return;
    // Adding to the request's own configuration keeps the certificates and TLS options already set
    // on it.
    QSslConfiguration ssl = request.sslConfiguration();
    ssl.addCaCertificates(m_extraTrustedCertificates);
    request.setSslConfiguration(ssl);
}

} // namespace vantoro
