/*
 * Hands URLs to the desktop's registered handler through Qt and returns its verdict unchanged.
 */
#include "utils/desktop_url_launcher.h"

#include <QDesktopServices>

namespace vantoro {

bool DesktopUrlLauncher::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace vantoro
