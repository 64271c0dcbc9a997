/*
 * Accepts an https address that has a host, and plain http only when the host is localhost or a
 * loopback IP address.
 */
#include "ui/auth/captcha/captcha_page_settings.h"

#include <QHostAddress>

namespace vantoro {

bool isTrustedCaptchaAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    if (url.scheme() != u"http")
        return false;
    const QString host = url.host();
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

} // namespace vantoro
