/*
 * Loads the Chinese and English translation tables from the resources and checks that both hold
 * each listed message id with different texts.
 */
#include <QTranslator>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(AuthTextsTest, BothTablesHoldEverySignInMessage)
{
    QTranslator zh;
    QTranslator en;
    ASSERT_TRUE(zh.load(u":/i18n/vantoro_zh.qm"_qs));
    ASSERT_TRUE(en.load(u":/i18n/vantoro_en.qm"_qs));
    for (const char* id :
         {"auth_captcha_title", "auth_captcha_failed", "auth_select_country_region", "agreement_read_and_agree",
          "agreement_terms_link", "agreement_and", "agreement_privacy_link", "agreement_reminder",
          "agreement_modal_title", "agreement_modal_read_and_agree", "agreement_terms_title", "agreement_privacy_title",
          "agreement_cancel", "agreement_agree"}) {
        SCOPED_TRACE(id);
        // A translator returns an empty string for an id it does not hold, so this catches a
        // missing entry.
        EXPECT_FALSE(zh.translate(nullptr, id).isEmpty());
        EXPECT_FALSE(en.translate(nullptr, id).isEmpty());
        // Equal texts would mean that one table carries the other's wording.
        EXPECT_NE(zh.translate(nullptr, id), en.translate(nullptr, id));
    }
    // The English joiners keep their spaces.
    EXPECT_EQ(en.translate(nullptr, "agreement_and"), u" and "_qs);
    EXPECT_EQ(en.translate(nullptr, "agreement_read_and_agree"), u"I have read and agree to the "_qs);
}

} // namespace
} // namespace vantoro
