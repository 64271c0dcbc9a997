/*
 * Runs one GET and collects its body in memory under a size limit. The limit is checked against
 * the declared length when headers arrive, then against the bytes received. Either check can abort
 * the reply, and every ending passes through the finish handler, which calls the callback once.
 */
#include "data/services/download/bounded_download.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace vantoro {

BoundedDownload::BoundedDownload(const HttpClientFactory& clients, const QUrl& url, qint64 maxBytes,
                                 std::chrono::milliseconds transferTimeout, Done done)
    : m_maxBytes(maxBytes)
    , m_done(std::move(done))
    , m_client(clients.create())
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(transferTimeout.count()));
    clients.prepare(request);
    m_reply.reset(m_client->get(request));
    connect(m_reply.get(), &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length only allows an early refusal; without one, the byte count in the read
        // handler decides.
        if (length.isValid() && length.toLongLong() > m_maxBytes)
            refuse();
    });
    connect(m_reply.get(), &QIODevice::readyRead, this, [this] {
        if (m_oversized)
            return;
        // Reads at most one byte past the limit: with a limit of 100 and 60 bytes held, it takes
        // up to 41, and reaching 101 proves the body too large.
        m_body.append(m_reply->read(m_maxBytes + 1 - m_body.size()));
        if (m_body.size() > m_maxBytes)
            refuse();
    });
    connect(m_reply.get(), &QNetworkReply::finished, this, &BoundedDownload::finish);
}

void BoundedDownload::refuse()
{
    // Set before the abort, because aborting emits the finished signal and the handler must
    // already see the refusal.
    m_oversized = true;
    m_body.clear();
    m_reply->abort();
}

void BoundedDownload::finish()
{
    // An abort during the read below would finish again.
    QObject::disconnect(m_reply.get(), nullptr, this, nullptr);
    if (!m_oversized)
        m_body.append(m_reply->read(m_maxBytes + 1 - m_body.size()));
    const bool usable = !m_oversized && m_body.size() <= m_maxBytes && m_reply->error() == QNetworkReply::NoError
        && httpStatus(*m_reply) == 200;
    // `done` may destroy this download.
    const Done done = std::exchange(m_done, {});
    done(usable ? std::optional(std::exchange(m_body, {})) : std::nullopt);
}

} // namespace vantoro
