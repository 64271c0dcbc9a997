/*
 * Formats an adjusted copy, so the caller's URL keeps its parts.
 */
#include "utils/address_without_query.h"

namespace vantoro {

QString addressWithoutQuery(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString();
}

} // namespace vantoro
