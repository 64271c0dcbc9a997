/*
 * Covers where the main window opens: the frame of a first run, the frame kept from an earlier run
 * and the frame named on the command line. The pure calculations, initialDesktopFrame and
 * keptFrameOnScreens, are checked with tables of rectangles. The stateful tests pass one in-memory
 * preference store to successive windows, which plays the part of successive program runs. In them
 * configureInitialDesktopFrameIfNeeded picks the frame, and hiding a shown window stores it.
 */
#include "shell/main_window.h"
#include "support/memory_preference_store.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace vantoro::host {
namespace {

TEST(MainWindowTest, TheFirstRunFrameIsAtMost1280By832CentredOnTheScreen)
{
    struct Case {
        const char* name;
        QRect base;
        QRect expected;
    };
    // Half of the spare space goes on either side: (1440 - 1280) / 2 = 80 and (900 - 832) / 2 =
    // 34. The screen's own origin is added, so the third case gives 1920 + 320 = 2240 and 32 + 108
    // = 140. A screen smaller than 1280 by 832 is filled.
    const std::vector<Case> cases{
        {"a large screen", QRect(0, 0, 1440, 900), QRect(80, 34, 1280, 832)},
        {"a small screen, filled", QRect(0, 0, 1024, 700), QRect(0, 0, 1024, 700)},
        {"a screen right of another, below a panel", QRect(1920, 32, 1920, 1048), QRect(2240, 140, 1280, 832)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MainWindow::initialDesktopFrame(c.base), c.expected);
    }
}

TEST(MainWindowTest, TheFirstRunFrameIsAppliedOncePerUser)
{
    test::MemoryPreferenceStore preferences;
    const QString key = QString::fromUtf16(MainWindow::kInitialFrameConfiguredKey);
    const QRect expected = MainWindow::initialDesktopFrame(QGuiApplication::primaryScreen()->availableGeometry());
    {
        MainWindow first(preferences);
        EXPECT_EQ(first.minimumSize(), MainWindow::kMinimumSize);
        // Starts from a frame unlike the expected one, so that the move can be seen.
        first.setGeometry(5, 5, 1000, 700);
        first.configureInitialDesktopFrameIfNeeded();
        EXPECT_EQ(first.geometry(), expected);
        EXPECT_EQ(preferences.get<bool>(key).value(), std::optional<bool>(true));
    }
    // The first window was never shown, so it left the configured flag but no kept frame. With the
    // flag set, the second window's geometry must stay as it is.
    MainWindow later(preferences);
    later.setGeometry(5, 5, 1000, 700);
    later.configureInitialDesktopFrameIfNeeded();
    EXPECT_EQ(later.geometry(), QRect(5, 5, 1000, 700));

    // A store that cannot be read leaves the user's frame alone too.
    test::MemoryPreferenceStore unreadable;
    // When reading fails, it is unknown whether the first run has passed, and the window is then
    // not moved.
    unreadable.failReads(true);
    MainWindow unsure(unreadable);
    unsure.setGeometry(5, 5, 1000, 700);
    unsure.configureInitialDesktopFrameIfNeeded();
    EXPECT_EQ(unsure.geometry(), QRect(5, 5, 1000, 700));
}

TEST(MainWindowTest, AKeptFrameComesBackOnTheScreenItOverlapsMostHeldInsideIt)
{
    const QRect left(0, 0, 1440, 900);
    const QRect right(1440, 0, 1920, 1080);
    struct Case {
        const char* name;
        QRect kept;
        QList<QRect> screens;
        std::optional<QRect> expected;
    };
    // Across both screens the frame spans x 1200 to 2480: 240 pixels lie on the left screen and
    // 1040 on the right, so the right one wins and x moves to 1440. Hanging off the edge, x
    // becomes 1440 - 1000 = 440 and y becomes 900 - 700 = 200. On the 800 by 600 screen the
    // minimum of 980 by 640 takes precedence over fitting, so the frame sticks out past the right
    // and bottom edges.
    const std::vector<Case> cases{
        {"where it was", QRect(100, 60, 1100, 700), {left, right}, QRect(100, 60, 1100, 700)},
        {"on the second screen", QRect(1600, 100, 1280, 832), {left, right}, QRect(1600, 100, 1280, 832)},
        {"across both, on the one it covers most",
         QRect(1200, 100, 1280, 832),
         {left, right},
         QRect(1440, 100, 1280, 832)},
        {"its screen is gone: none", QRect(1600, 100, 1280, 832), {left}, std::nullopt},
        {"hanging off the edge: moved in", QRect(900, 500, 1000, 700), {left}, QRect(440, 200, 1000, 700)},
        {"larger than the screen now: shrunk to it", QRect(0, 0, 1920, 1080), {left}, QRect(0, 0, 1440, 900)},
        {"a screen below the minimum: the minimum at its corner",
         QRect(50, 50, 1000, 700),
         {QRect(0, 0, 800, 600)},
         QRect(0, 0, 980, 640)},
        {"no screens", QRect(100, 60, 1100, 700), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MainWindow::keptFrameOnScreens(c.kept, c.screens), c.expected);
    }
}

TEST(MainWindowTest, TheFrameIsKeptAtHideAndComesBackAtTheNextRun)
{
    test::MemoryPreferenceStore preferences;
    const QString key = QString::fromUtf16(MainWindow::kKeptFrameKey);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame(available.topLeft() + QPoint(30, 20), QSize(1000, 700));
    {
        MainWindow never(preferences);
        never.keepFrame();
        EXPECT_FALSE(preferences.get<QStringList>(key).value()) << "a window never shown keeps nothing";

        MainWindow first(preferences);
        first.configureInitialDesktopFrameIfNeeded();
        first.show();
        first.setGeometry(frame);
        // Hiding is what writes the frame, as four decimal texts in the order x, y, width, height.
        first.hide();
        EXPECT_EQ(preferences.get<QStringList>(key).value(),
                  (QStringList{QString::number(frame.x()), QString::number(frame.y()), u"1000"_qs, u"700"_qs}));
    }
    MainWindow later(preferences);
    later.configureInitialDesktopFrameIfNeeded();
    // The expected frame goes through keptFrameOnScreens, because a test screen narrower than 1000
    // pixels changes the frame on its way back.
    EXPECT_EQ(later.geometry(), MainWindow::keptFrameOnScreens(frame, {available}));

    // A frame on a screen that has gone, or one that cannot be read, opens as on a first run.
    const QRect firstRun = MainWindow::initialDesktopFrame(available);
    // In order: a position far off the screen, a coordinate that is not a number, and a width of
    // zero. They must be treated as if no frame was stored.
    for (const QStringList& stored : {QStringList{u"9000"_qs, u"9000"_qs, u"1000"_qs, u"700"_qs},
                                      QStringList{u"10"_qs, u"ten"_qs, u"1000"_qs, u"700"_qs},
                                      QStringList{u"10"_qs, u"10"_qs, u"0"_qs, u"700"_qs}}) {
        SCOPED_TRACE(stored.join(u',').toStdString());
        test::MemoryPreferenceStore fresh;
        ASSERT_TRUE(fresh.set(key, stored).ok());
        MainWindow window(fresh);
        window.setGeometry(5, 5, 1000, 700);
        window.configureInitialDesktopFrameIfNeeded();
        EXPECT_EQ(window.geometry(), firstRun);
    }
}

// scripts/run --pair places both programs side by side: its frame wins over the remembered one
// and is not remembered itself.
TEST(MainWindowTest, AFrameNamedOnTheCommandLineWinsForThatRunOnly)
{
    // The option counts with one dash or two; other options leave the placement as remembered.
    EXPECT_EQ(MainWindow::placementOf({u"vantoro"_qs, u"-qwindowgeometry"_qs, u"1000x700+0+0"_qs}),
              MainWindow::Placement::commandLine);
    EXPECT_EQ(MainWindow::placementOf({u"vantoro"_qs, u"--qwindowgeometry"_qs, u"1000x700+0+0"_qs}),
              MainWindow::Placement::commandLine);
    EXPECT_EQ(MainWindow::placementOf({u"vantoro"_qs, u"-platform"_qs, u"xcb"_qs}), MainWindow::Placement::remembered);

    test::MemoryPreferenceStore preferences;
    const QString key = QString::fromUtf16(MainWindow::kKeptFrameKey);
    const QStringList remembered{u"40"_qs, u"30"_qs, u"1100"_qs, u"760"_qs};
    ASSERT_TRUE(preferences.set(key, remembered).ok());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Differs from the remembered frame in position and size, so a mix-up of the two would show,
    // and stays above the 980 by 640 minimum so that it is not enlarged.
    const QRect placed(available.topLeft() + QPoint(10, 10), QSize(990, 650));
    MainWindow window(preferences, MainWindow::Placement::commandLine);
    window.setGeometry(placed);
    window.configureInitialDesktopFrameIfNeeded();
    EXPECT_EQ(window.geometry(), placed);
    window.show();
    // Hiding would store the frame of a window with remembered placement; here the earlier four
    // values must survive.
    window.hide();
    EXPECT_EQ(preferences.get<QStringList>(key).value(), std::optional<QStringList>(remembered));
}

} // namespace
} // namespace vantoro::host
