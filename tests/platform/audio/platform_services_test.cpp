/*
 * Runs the desktop and scripted implementations of the app lifecycle and the microphone permission
 * through the same checks, so that both follow one contract. A shared helper drives either
 * lifecycle through a callback and records its signals. The permission check walks both objects
 * through base-class pointers and requests access before it reads the status. The remaining checks
 * cover the desktop alone: which application states count as foreground, and how it refuses to
 * open a settings page.
 */
#include "platform/audio/desktop_app_lifecycle.h"
#include "platform/audio/desktop_microphone_permission.h"
#include "support/scripted_app_lifecycle.h"
#include "platform/audio/scripted_microphone_permission.h"
#include "support/run_task.h"

#include <QGuiApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace vantoro {
namespace {

using test::runTask;

// Both lifecycles report the current state and notify only when it flips.
void expectNotifiesOnlyOnChange(AppLifecycle& lifecycle, const std::function<void(bool)>& moveTo)
{
    // Settles the lifecycle in the foreground before the spy exists, so the count below doesn't
    // depend on the state it started in.
    moveTo(true);
    QSignalSpy changes(&lifecycle, &AppLifecycle::foregroundChanged);
    moveTo(true);
    moveTo(false);
    EXPECT_FALSE(lifecycle.isForeground());
    moveTo(false);
    moveTo(true);
    EXPECT_TRUE(lifecycle.isForeground());
    // The spy sees four moves: true (no change), false, false (no change), true. That leaves two
    // signals, and the assert stops the test before at(0) or at(1) could run past a shorter list.
    ASSERT_EQ(changes.count(), 2);
    EXPECT_FALSE(changes.at(0).at(0).toBool());
    EXPECT_TRUE(changes.at(1).at(0).toBool());
}

TEST(AppLifecycleTest, DesktopAndScriptedNotifyOnlyWhenTheForegroundFlips)
{
    DesktopAppLifecycle desktop;
    expectNotifiesOnlyOnChange(desktop, [](bool foreground) {
        // Raises the application's own signal by hand, so no real window has to be shown or
        // hidden.
        emit qGuiApp->applicationStateChanged(foreground ? Qt::ApplicationActive : Qt::ApplicationHidden);
    });
    test::ScriptedAppLifecycle scripted;
    expectNotifiesOnlyOnChange(scripted, [&](bool foreground) { scripted.setForeground(foreground); });
}

TEST(AppLifecycleTest, OnTheDesktopOnlyAHiddenOrSuspendedAppIsInTheBackground)
{
    EXPECT_TRUE(DesktopAppLifecycle::countsAsForeground(Qt::ApplicationActive));
    EXPECT_TRUE(DesktopAppLifecycle::countsAsForeground(Qt::ApplicationInactive));
    EXPECT_FALSE(DesktopAppLifecycle::countsAsForeground(Qt::ApplicationHidden));
    EXPECT_FALSE(DesktopAppLifecycle::countsAsForeground(Qt::ApplicationSuspended));
}

TEST(MicrophonePermissionTest, AGrantedRequestIsWhatTheStatusSaysAfterwards)
{
    DesktopMicrophonePermission desktop;
    test::ScriptedMicrophonePermission scripted;
    for (MicrophonePermission* permission :
         {static_cast<MicrophonePermission*>(&desktop), static_cast<MicrophonePermission*>(&scripted)}) {
        const auto requested = runTask(permission->request());
        // The scripted permission starts out denied with grantOnRequest set, so this request is
        // what moves it to granted.
        ASSERT_TRUE(requested.ok() && requested.value());
        const auto status = runTask(permission->status());
        ASSERT_TRUE(status.ok());
        EXPECT_EQ(status.value(), MicrophonePermissionStatus::granted);
    }
}

TEST(MicrophonePermissionTest, TheDesktopHasNoSettingsPageAndSaysSoRatherThanPretending)
{
    DesktopMicrophonePermission desktop;
    const Result<void> opened = runTask(desktop.openAppSettings());
    ASSERT_TRUE(opened.error());
    EXPECT_EQ(opened.failure()->toString(), u"Exception: This system has no microphone permission settings"_qs);
}

} // namespace
} // namespace vantoro
