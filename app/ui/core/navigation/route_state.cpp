/*
 * Splits a location into path and query with QUrl and keeps the original text beside them.
 */
#include "ui/core/navigation/route_state.h"

#include <QUrl>

namespace vantoro {

RouteState RouteState::of(const QString& location, QVariant extra)
{
    const QUrl url(location);
    QString path = url.path();
    // A location such as "?a=1" has no path and is matched as the root.
    if (path.isEmpty())
        path = u"/"_qs;
    return RouteState{.location = location, .path = path, .query = QUrlQuery(url), .extra = std::move(extra)};
}

std::optional<QString> RouteState::queryParameter(const QString& name) const
{
    if (!query.hasQueryItem(name))
        return std::nullopt;
    // Percent codes are resolved, so "a%20b" reads as "a b".
    return query.queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace vantoro
