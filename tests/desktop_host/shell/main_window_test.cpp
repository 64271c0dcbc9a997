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
        first.setGeometry(5, 5, 1000, 700);
        first.configureInitialDesktopFrameIfNeeded();
        EXPECT_EQ(first.geometry(), expected);
        EXPECT_EQ(preferences.get<bool>(key).value(), std::optional<bool>(true));
    }
    MainWindow later(preferences);
    later.setGeometry(5, 5, 1000, 700);
    later.configureInitialDesktopFrameIfNeeded();
    EXPECT_EQ(later.geometry(), QRect(5, 5, 1000, 700));

    // A store that cannot be read leaves the user's frame alone too.
    test::MemoryPreferenceStore unreadable;
    unreadable.failReads(true);
    MainWindow unsure(unreadable);
    unsure.setGeometry(5, 5, 1000, 700);
    unsure.configureInitialDesktopFrameIfNeeded();
    EXPECT_EQ(unsure.geometry(), QRect(5, 5, 1000, 700));
}

} // namespace
} // namespace vantoro::host
