#pragma once

#include <QUrl>

namespace vantoro {

// Opens an address outside the app, in the system's browser or handler.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    UrlLauncher(const UrlLauncher&) = delete;
    UrlLauncher& operator=(const UrlLauncher&) = delete;
    UrlLauncher(UrlLauncher&&) = delete;
    UrlLauncher& operator=(UrlLauncher&&) = delete;

    // Whether the system took the address.
    virtual bool openUrl(const QUrl& url) = 0;

protected:
    UrlLauncher() = default;
};

} // namespace vantoro
