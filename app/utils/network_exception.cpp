#include "utils/network_exception.h"

namespace vantoro {

NetworkException::NetworkException(QString message, QUrl url)
    : m_message(std::move(message))
    , m_address(url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString())
{
    // Qt's error texts quote the whole address.
    for (const QString& full : {url.toString(), url.toDisplayString(), QString::fromUtf8(url.toEncoded())})
        m_message.replace(full, m_address);
}

QString NetworkException::toString() const
{
    return u"NetworkException: "_qs + m_message + u" ("_qs + m_address + u')';
}

} // namespace vantoro
