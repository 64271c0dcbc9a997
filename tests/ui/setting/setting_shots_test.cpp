/*
 * Runs two checks over every combination of scene, language and window size. showScene() brings
 * the window to the scene, then one test checks the picture's size and the other compares the
 * texts at font scales 1 and 1.5.
 */
#include "support/printers.h"
#include "ui/setting/setting_window_fixture.h"
#include "ui/shots.h"
#include "ui/text_scale_check.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vantoro {
namespace {

using test::Shot;
using test::shotName;

// Renders the settings, their two dialogs and the font-size screen; with VANTORO_UI_SHOTS
// set, the pictures are kept there.
class SettingShotsTest : public test::SettingWindowTest, public testing::WithParamInterface<Shot> {
protected:
    void showScene(const Shot& shot)
    {
        if (shot.scene == u"font-size") {
            // Set before the model is made over these settings, so the screen opens at a scale
            // other than 1.
            ASSERT_TRUE(settings.setFontScale(1.2).ok());
            showFontSize(shot.language, shot.size);
            return;
        }
        show(shot.language, shot.size);
        // For the plain "settings" scene these fall back to the sign-out names, which the check
        // below leaves unused.
        const QString row = shot.scene == u"language" ? u"settingLanguageRow"_qs : u"settingLogoutRow"_qs;
        const QString opened = shot.scene == u"language" ? u"languageCancel"_qs : u"logoutConfirmLogout"_qs;
        if (shot.scene != u"settings") {
            tapRow(row);
            ASSERT_TRUE(visible(opened));
        }
    }

};

TEST_P(SettingShotsTest, RendersWithoutQmlWarnings)
{
    const Shot shot = GetParam();
    showScene(shot);

    const QImage image = m_window->grab();
    // The picture is in device pixels: at a ratio of 2, 2560x1664 stands for 1280x832.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), shot.size);
    EXPECT_EQ(m_window->warnings(), QStringList());
    saveShot(shotFileName(shot));
}

TEST_P(SettingShotsTest, EveryTextGrowsWithTheFontScale)
{
    const Shot shot = GetParam();
    showScene(shot);
    // Has to outlive saveShot(), since its destructor puts the scale back to 1.
    test::FontScaleGuard scale;
    QStringList unchanged = test::textsThatDoNotGrow(*m_window, scale);
    // The preview and the confirm button show the scale being chosen, not the one in force.
    unchanged.removeIf([](const QString& text) {
        return text.startsWith(u"fontSizePreview:") || text.startsWith(u"fontSizeConfirm:");
    });
    EXPECT_EQ(unchanged, QStringList());
    saveShot(shotFileName(shot) + u"-scale1.5"_qs);
    EXPECT_EQ(m_window->warnings(), QStringList());
}

// 4 scenes x 2 languages x 2 sizes = 16 shots.
std::vector<Shot> allShots()
{
    return test::everyShotOf({u"settings"_qs, u"language"_qs, u"logout"_qs, u"font-size"_qs});
}

// A test name holds only the width, as in font_size_zh_1280, so two sizes of equal width would
// clash.
INSTANTIATE_TEST_SUITE_P(Shots, SettingShotsTest, testing::ValuesIn(allShots()), shotName);

} // namespace
} // namespace vantoro
