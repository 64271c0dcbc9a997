/*
 * Rewrites the message of a network failure so that the address in its plain, display or encoded
 * spelling gives way to the shortened one that `toString` also prints.
 */
#include "utils/network_exception.h"

#include "utils/address_without_query.h"

namespace vantoro {

NetworkException::NetworkException(QString message, QUrl url)
    : m_message(std::move(message))
    , m_address(addressWithoutQuery(url))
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
