/*
 * Checks the Chinese and English translation tables that are built into the program's resources.
 * The fixture loads both before each test; one test then asks for a list of message ids in both
 * languages, and the other compares a few texts to the letter. Lookups go by id with no context,
 * so a missing id comes back as an empty string rather than as an error.
 */
#include <QTranslator>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

class SignInTextsTest : public testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so a missing table is reported once
    // and not again for each id.
    void SetUp() override
    {
        ASSERT_TRUE(m_zh.load(u":/i18n/vantoro_zh.qm"_qs));
        ASSERT_TRUE(m_en.load(u":/i18n/vantoro_en.qm"_qs));
    }

    QTranslator m_zh;
    QTranslator m_en;
};

TEST_F(SignInTextsTest, BothTablesHoldEveryLandingAndSignInMessage)
{
    // An id that the landing or sign-in pages start to use has to be added here by hand; nothing
    // collects them from the QML.
    for (const char* id : {"brand_product_name",
                           "auth_login_title",
                           "auth_welcome",
                           "auth_login_to_product",
                           "auth_phone_label",
                           "auth_phone_hint",
                           "auth_phone_invalid",
                           "auth_get_code",
                           "auth_change_phone",
                           "auth_code_label",
                           "auth_code_hint",
                           "auth_code_sent_to",
                           "auth_resend",
                           "auth_resend_in_seconds",
                           "auth_login_button",
                           "auth_send_code_failed",
                           "auth_login_failed",
                           "landing_headline",
                           "landing_subtitle",
                           "landing_start",
                           "landing_platforms_title",
                           "landing_platforms_text",
                           "landing_features_title",
                           "landing_feature_copilot_title",
                           "landing_feature_copilot_description",
                           "landing_feature_resume_title",
                           "landing_feature_resume_description",
                           "landing_voices_title",
                           "landing_voice_mobile_role",
                           "landing_voice_mobile_pay",
                           "landing_voice_mobile_quote",
                           "landing_voice_backend_role",
                           "landing_voice_backend_pay",
                           "landing_voice_backend_quote",
                           "landing_voice_pm_role",
                           "landing_voice_pm_pay",
                           "landing_voice_pm_quote",
                           "landing_verified_user",
                           "landing_figure_offers",
                           "landing_figure_satisfaction",
                           "landing_figure_languages"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(m_zh.translate(nullptr, id).isEmpty());
        EXPECT_FALSE(m_en.translate(nullptr, id).isEmpty());
        // Equal texts mean that one language was copied into the other and never translated.
        EXPECT_NE(m_zh.translate(nullptr, id), m_en.translate(nullptr, id));
    }
}

TEST_F(SignInTextsTest, TextsThatAreJoinedKeepTheirSpacesAndPlaceholders)
{
    // Whole texts are compared because their edges matter: the headline ends in a space for the
    // words that follow it, and %1 takes the seconds, so 45 gives "Resend code in 45 seconds".
    const struct {
        const char* id;
        const char* zh;
        const char* en;
    } cases[] = {
        {"landing_headline", "AI 面试助手，从简历到面试通关，助你拿下心仪 ",
         "Your AI interview copilot — from résumé to landing the "},
        {"auth_resend_in_seconds", "%1秒后重新发送", "Resend code in %1 seconds"},
        {"auth_code_sent_to", "短信已发送至", "Code has been sent to"},
        {"auth_login_to_product", "登录Vantoro", "Log in to Orvessa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The expected texts hold characters outside ASCII, so they are decoded as UTF-8
        // explicitly.
        EXPECT_EQ(m_zh.translate(nullptr, c.id), QString::fromUtf8(c.zh));
        EXPECT_EQ(m_en.translate(nullptr, c.id), QString::fromUtf8(c.en));
    }
}

} // namespace
} // namespace vantoro
