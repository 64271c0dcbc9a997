/*
 * Declares the launcher that opens URLs through the desktop, behind the `UrlLauncher` interface.
 */
#pragma once

#include "utils/url_launcher.h"

namespace vantoro {

class DesktopUrlLauncher final : public UrlLauncher {
public:
    DesktopUrlLauncher() = default;

    bool openUrl(const QUrl& url) override;
};

} // namespace vantoro
