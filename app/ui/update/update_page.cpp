/*
 * Strict parsing makes a malformed primary URL invalid instead of repairing it, and QUrl
 * lowercases the scheme, so one written HTTPS still passes.
 */
#include "ui/update/update_page.h"

namespace vantoro {

std::optional<QUrl> updatePageOf(const AppUpdateDecision& decision)
{
    const QUrl page(decision.primaryUrl, QUrl::StrictMode);
    if (!page.isValid() || page.scheme() != u"https" || page.host().isEmpty())
        return std::nullopt;
    return page;
}

} // namespace vantoro
