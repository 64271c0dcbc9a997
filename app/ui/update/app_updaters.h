#pragma once

#include "platform/update/android_app_updater.h"
#include "platform/update/desktop_auto_updater.h"
#include "platform/update/windows_app_updater.h"
#include "ui/core/platform/app_platform.h"

#include <QPointer>

namespace vantoro {

// The update dialog's body that the platform names, and the updaters the edition has. A body
// shows only with its updater: without it the dialog shows the plain body.
struct AppUpdaters {
    AppUpdateBody::Value body = AppUpdateBody::Plain;
    QPointer<DesktopAutoUpdater> desktop{};
    QPointer<WindowsAppUpdater> windows{};
    QPointer<AndroidAppUpdater> android{};

    // The editions this program builds have the desktop's self-update driver at most.
    [[nodiscard]] static AppUpdaters of(const AppPlatform& platform, DesktopAutoUpdater* desktop);
    [[nodiscard]] AppUpdateBody::Value shownBody() const;
};

} // namespace vantoro
