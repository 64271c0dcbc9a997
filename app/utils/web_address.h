#pragma once

#include <QUrl>

namespace vantoro {

// A valid http or https address with a host.
[[nodiscard]] inline bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty();
}

// This machine, by number or as "localhost".
[[nodiscard]] bool isLoopbackHost(const QString& host);

// An address whose code may run in the app's pages: HTTPS, or plain HTTP only on this machine
// (the test service and the local sandbox).
[[nodiscard]] bool isSecureOrLocalAddress(const QUrl& url);

// An address the service handed out that the app may reach (a storage target, a picture):
// HTTPS, or plain HTTP to a loopback number only while `loopbackHttpAllowed`, which is while
// the service itself is on loopback (the tests, the sandbox). Never file:, ftp: or another
// scheme.
[[nodiscard]] bool isAllowedServiceSuppliedAddress(const QUrl& url, bool loopbackHttpAllowed);

} // namespace vantoro
