/*
 * Loads the Chinese and English translation tables and checks that each listed message has a text
 * in both, and that the two texts differ.
 */
#include <QTranslator>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(SettingTextsTest, BothTablesHoldEverySettingsMessage)
{
    QTranslator zh;
    QTranslator en;
    // The tables are read from Qt resources, so they must be built into the test program. Without
    // a loaded table every lookup below would come back empty.
    ASSERT_TRUE(zh.load(u":/i18n/vantoro_zh.qm"_qs));
    ASSERT_TRUE(en.load(u":/i18n/vantoro_en.qm"_qs));
    // The list is kept by hand: a message added to the screen is checked only once its id is added
    // here.
    for (const char* id : {"setting_title",
                           "setting_section_app",
                           "setting_language",
                           "setting_font_size",
                           "setting_section_about",
                           "setting_terms",
                           "setting_privacy",
                           "setting_check_update",
                           "setting_section_others",
                           "setting_contact_us",
                           "setting_delete_account",
                           "setting_logout",
                           "setting_logout_confirm_title",
                           "setting_logout_confirm_message",
                           "setting_update_latest",
                           "setting_update_failed",
                           "setting_contact_failed",
                           "setting_copied",
                           "setting_logout_failed",
                           "font_size_confirm",
                           "font_size_scale",
                           "font_size_preview_first",
                           "font_size_preview_second"}) {
        SCOPED_TRACE(id);
        // Messages are looked up by id, with no context; a missing id gives an empty string.
        EXPECT_FALSE(zh.translate(nullptr, id).isEmpty());
        EXPECT_FALSE(en.translate(nullptr, id).isEmpty());
        // Catches a text copied from one table to the other, so a message meant to read the same
        // in both cannot join this list.
        EXPECT_NE(zh.translate(nullptr, id), en.translate(nullptr, id));
    }
    // The sign-out confirmation is titled like the row in Chinese only.
    EXPECT_EQ(zh.translate(nullptr, "setting_logout_confirm_title"), zh.translate(nullptr, "setting_logout"));
    EXPECT_EQ(en.translate(nullptr, "setting_logout_confirm_title"), u"Logout confirmation"_qs);
}

} // namespace
} // namespace vantoro
