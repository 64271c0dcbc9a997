#include "ui/interview/client_download_page.h"

#include "utils/url_launcher.h"

namespace vantoro {

void openClientDownloadPage(UrlLauncher& launcher, const QUrl& website)
{
    // One page for every desktop system.
    launcher.openUrl(website.resolved(QUrl(u"/download"_qs)));
}

} // namespace vantoro
