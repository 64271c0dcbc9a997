#pragma once

#include "platform/update/android_app_updater.h"
#include "platform/update/windows_app_updater.h"

#include <QString>

namespace vantoro {

// What the update dialog shows, below the release's message and versions, for an edition that
// downloads and hands over its own installer: one line on where the update stands, a bar, and
// the buttons of that step.
struct InstallerUpdateBodyContent {
    QString status{}; // empty: no line
    bool isError = false;
    bool showProgress = false;
    bool indeterminate = false;
    double progress = 0;
    QString dismissLabel{}; // empty: no button that closes the dialog
    QString actionLabel{}; // empty: no button that moves the update on

    // Buttons only once the package is ready or the update failed. A forced dialog never
    // offers to close.
    [[nodiscard]] static InstallerUpdateBodyContent forWindows(const WindowsUpdateState& state, bool forced);
    // Buttons whenever nothing is under way: to start, to open the installer again, to retry.
    [[nodiscard]] static InstallerUpdateBodyContent forAndroid(const AndroidUpdateState& state, bool forced);

    friend bool operator==(const InstallerUpdateBodyContent&, const InstallerUpdateBodyContent&) = default;
};

} // namespace vantoro
