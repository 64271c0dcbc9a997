#include "utils/bounded_reply_body.h"

#include "utils/bounded_json.h"

#include <QNetworkReply>

#include <algorithm>

namespace vantoro {

BoundedReplyBody::BoundedReplyBody(QNetworkReply& reply)
    : m_reply(reply)
{
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &m_listener, [this] {
        const QVariant length = m_reply.header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kMaxInputBytes)
            refuse();
    });
    QObject::connect(&reply, &QIODevice::readyRead, &m_listener, [this] {
        if (!readAvailable())
            refuse();
    });
}

Result<QByteArray> BoundedReplyBody::take(QStringView subject)
{
    if (m_oversized || !readAvailable()) {
        m_body.clear();
        return oversizedInput(subject);
    }
    return Ok{std::exchange(m_body, {})};
}

bool BoundedReplyBody::readAvailable()
{
    // One byte past the limit tells a body that is too large from one that just fits.
    const qint64 room = kMaxInputBytes + 1 - m_body.size();
    // An aborted reply is closed and has nothing more to give.
    if (!m_reply.isOpen())
        return m_body.size() <= kMaxInputBytes;
    m_body.append(m_reply.read(std::min(m_reply.bytesAvailable(), room)));
    return m_body.size() <= kMaxInputBytes;
}

void BoundedReplyBody::refuse()
{
    m_oversized = true;
    m_body.clear();
    // Last: the reply's owner may resume, and let this object go, inside the abort.
    m_reply.abort();
}

} // namespace vantoro
