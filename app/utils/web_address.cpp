/*
 * Decides by scheme and host which addresses the app may use. Both URL checks refuse an invalid or
 * hostless address, take https to any host, and take plain http only on loopback.
 */
#include "utils/web_address.h"

#include <QHostAddress>

namespace vantoro {

bool isLoopbackHost(const QString& host)
{
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

bool isSecureOrLocalAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    return url.scheme() == u"http" && isLoopbackHost(url.host());
}

bool isAllowedServiceSuppliedAddress(const QUrl& url, bool loopbackHttpAllowed)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    // Tests the number directly rather than through isLoopbackHost, so "localhost" over http is
    // refused even with the flag on.
    return loopbackHttpAllowed && url.scheme() == u"http" && QHostAddress(url.host()).isLoopback();
}

} // namespace vantoro
