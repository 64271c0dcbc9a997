#pragma once

#include <QUrl>

namespace vantoro {

// A valid http or https address with a host.
[[nodiscard]] inline bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty();
}

// An address whose code may run in the app's pages: HTTPS, or plain HTTP only on this machine
// (the test service and the local sandbox).
[[nodiscard]] bool isSecureOrLocalAddress(const QUrl& url);

} // namespace vantoro
