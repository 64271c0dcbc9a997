#include "shell/app_delegate.h"
#include "support/scripted_tray.h"

#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

namespace vantoro::host {
namespace {

struct Desk {
    explicit Desk(bool trayAvailable)
        : tray(trayAvailable)
    {
        window.show();
    }

    QWindow window;
    test::ScriptedTray tray;
    AppDelegate delegate{window, tray};
    QSignalSpy quits{&delegate, &AppDelegate::quitRequested};
};

TEST(AppDelegateTest, WithATrayClosingHidesTheWindowAndTheTrayBringsItBackOrQuits)
{
    Desk desk(true);
    EXPECT_TRUE(desk.tray.isShown());

    desk.window.close();
    EXPECT_FALSE(desk.window.isVisible());
    EXPECT_EQ(desk.quits.count(), 0);

    desk.tray.chooseShow();
    EXPECT_TRUE(desk.window.isVisible());

    desk.tray.chooseQuit();
    EXPECT_EQ(desk.quits.count(), 1);
}

// Hidden with no tray item, the program could be neither seen nor quit.
TEST(AppDelegateTest, WithoutATrayClosingQuits)
{
    Desk desk(false);
    EXPECT_FALSE(desk.tray.isShown());
    desk.window.close();
    EXPECT_EQ(desk.quits.count(), 1);
}

TEST(AppDelegateTest, ASecondStartShowsAHiddenWindowAndLeavesAVisibleOneAlone)
{
    Desk desk(true);
    desk.window.close();
    ASSERT_FALSE(desk.window.isVisible());
    desk.delegate.handleReopen();
    EXPECT_TRUE(desk.window.isVisible());

    const QRect frame = desk.window.geometry();
    desk.delegate.handleReopen();
    EXPECT_TRUE(desk.window.isVisible());
    EXPECT_EQ(desk.window.geometry(), frame);
}

} // namespace
} // namespace vantoro::host
