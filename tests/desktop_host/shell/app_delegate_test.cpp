/*
 * Checks how AppDelegate answers the closing of the main window and a second start, with a
 * scripted tray in place of the desktop's. With a tray, a close hides the window and the tray's
 * choices show it again or request quitting; without one, a close requests quitting. Quit requests
 * are counted by a signal spy, so the test process keeps running.
 */
#include "shell/app_delegate.h"
#include "support/scripted_tray.h"

#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

namespace vantoro::host {
namespace {

// The delegate refers to the window, the tray and the recording flag, so it is declared after
// them: it is built last of these and destroyed before them.
struct Desk {
    explicit Desk(bool trayAvailable)
        : tray(trayAvailable)
    {
        window.show();
    }

    QWindow window;
    test::ScriptedTray tray;
    bool recording = false;
    // The flag is read when the delegate asks, so a test can start recording at any point after
    // construction.
    AppDelegate delegate{window, tray, [this] { return recording; }};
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

TEST(AppDelegateTest, TheFirstCloseWhileRecordingSaysOnceThatTheInterviewGoesOnAndHowToGetBack)
{
    Desk desk(true);
    // A close with nothing recording must not use up the one notice.
    desk.window.close();
    EXPECT_TRUE(desk.tray.messages().isEmpty()) << "nothing records";

    desk.tray.chooseShow();
    desk.recording = true;
    desk.window.close();
    EXPECT_FALSE(desk.window.isVisible());
    EXPECT_EQ(desk.quits.count(), 0) << "the interview goes on";
    ASSERT_EQ(desk.tray.messages(),
              QStringList{AppDelegate::stillRecordingTitle() + u'\n' + AppDelegate::stillRecordingMessage()});
    EXPECT_TRUE(AppDelegate::stillRecordingMessage().contains(u"显示Vantoro"_qs));

    desk.tray.chooseShow();
    desk.window.close();
    EXPECT_EQ(desk.tray.messages().size(), 1) << "said once per run";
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

    // Geometry is compared as well, since a visible window must not be moved or resized.
    const QRect frame = desk.window.geometry();
    desk.delegate.handleReopen();
    EXPECT_TRUE(desk.window.isVisible());
    EXPECT_EQ(desk.window.geometry(), frame);
}

} // namespace
} // namespace vantoro::host
