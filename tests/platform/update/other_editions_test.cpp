/*
 * Calls the Windows and Android update steps and the Windows preferences migration where they have
 * nothing to do, and checks that the tasks still finish, the states stay at their defaults and no
 * change is signalled. It also pins the text form of the Android state.
 */
#include "platform/update/android_app_updater.h"
#include "platform/update/windows_app_updater.h"
#include "platform/windows/windows_legacy_preferences_migrator.h"
#include "support/run_task.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;

TEST(OtherEditionsTest, InstallerStepsCompleteAtOnceWithoutEffect)
{
    WindowsAppUpdater windows;
    AndroidAppUpdater android;
    QSignalSpy windowsChanged(&windows, &WindowsAppUpdater::stateChanged);
    QSignalSpy androidChanged(&android, &AndroidAppUpdater::stateChanged);
    const AppUpdateDecision forced{.action = AppUpdateAction::forceUpdate, .downloadUrl = u"https://dl/app.exe"_qs};

    runTask(windows.download(forced));
    runTask(windows.install());
    runTask(android.downloadAndInstall(forced));
    windows.reset();
    android.reset();

    EXPECT_EQ(windows.state(), WindowsUpdateState{});
    EXPECT_EQ(android.state(), AndroidUpdateState{});
    // Counts are not negative, so a sum of 0 means that neither updater signalled, not even for
    // reset().
    EXPECT_EQ(windowsChanged.count() + androidChanged.count(), 0);
}

TEST(OtherEditionsTest, AndroidStateTextForm)
{
    // A missing error kind is printed as null, not left out.
    EXPECT_EQ(AndroidUpdateState{}.toString(), u"AndroidUpdateState(AndroidUpdatePhase.idle, progress=0, err=null)"_qs);
    const AndroidUpdateState failed{
        .phase = AndroidUpdatePhase::failed, .progress = 0.5, .errorKind = AndroidUpdateErrorKind::permissionDenied};
    EXPECT_EQ(
        failed.toString(),
        u"AndroidUpdateState(AndroidUpdatePhase.failed, progress=0.5, err=AndroidUpdateErrorKind.permissionDenied)"_qs);
}

TEST(OtherEditionsTest, MigrationReturnsAtOnceOutsideWindows)
{
    WindowsLegacyPreferencesMigrator migrator(false);
    auto migration = migrator.migrate();
    // Asked before runTask() gets the task, so the result must be there without a turn of the
    // event loop.
    ASSERT_TRUE(migration.isReady());
    EXPECT_EQ(runTask(std::move(migration)), WindowsLegacyPreferencesMigrationResult::notWindows);
}

} // namespace
} // namespace vantoro
