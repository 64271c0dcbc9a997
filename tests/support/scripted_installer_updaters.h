#pragma once

#include "platform/update/android_app_updater.h"
#include "platform/update/windows_app_updater.h"

#include <QList>

namespace vantoro::test {

// The Windows edition's updater in whatever state a test or a picture names; it notes the
// steps it is asked for and takes none.
class ScriptedWindowsUpdater final : public WindowsAppUpdater {
public:
    using WindowsAppUpdater::setState;

    QCoro::Task<void> download(AppUpdateDecision decision) override
    {
        downloads.append(std::move(decision));
        co_return;
    }
    QCoro::Task<void> install() override
    {
        ++installs;
        co_return;
    }

    QList<AppUpdateDecision> downloads;
    int installs = 0;
};

// The Android edition's updater, likewise.
class ScriptedAndroidUpdater final : public AndroidAppUpdater {
public:
    using AndroidAppUpdater::setState;

    QCoro::Task<void> downloadAndInstall(AppUpdateDecision decision) override
    {
        downloads.append(std::move(decision));
        co_return;
    }

    QList<AppUpdateDecision> downloads;
};

} // namespace vantoro::test
