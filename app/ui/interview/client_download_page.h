#pragma once

#include <QUrl>

namespace vantoro {

class UrlLauncher;

// Hands the product's download page, on `website`, to the browser; whether it opened is not
// looked at.
void openClientDownloadPage(UrlLauncher& launcher, const QUrl& website);

} // namespace vantoro
