#pragma once

#include <QUrl>

namespace vantoro {

// A valid http or https address with a host.
[[nodiscard]] inline bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty();
}

} // namespace vantoro
