/*
 * Checks that the home's text ids have a text in both the Chinese and the English translation
 * table. The tables are loaded straight from the app's resources and asked directly, without a
 * window or an installed translator. Navigation labels come from the lists the code itself
 * defines, while page and dialog ids are written out in the test.
 */
#include "ui/home/home_nav_destination.h"
#include "ui/home/sidebar_nav_item.h"

#include <QTranslator>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

class HomeTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // load() returns false when the resource is missing or unreadable. The assertion then
        // keeps the test body from running, so an absent table is not reported as many missing
        // texts.
        ASSERT_TRUE(m_zh.load(u":/i18n/vantoro_zh.qm"_qs));
        ASSERT_TRUE(m_en.load(u":/i18n/vantoro_en.qm"_qs));
    }

    // An id passes when both tables have a text for it and the two differ. A text that is meant to
    // be the same in both languages would fail here.
    void expectInBothLanguages(const char* id)
    {
        // Adds the id to the failure messages, as the checks below are shared by all the loops.
        SCOPED_TRACE(id);
        // These tables are keyed by id, so there is no context to give. An id that is not in the
        // table comes back as a null string, which isEmpty() catches.
        const QString zh = m_zh.translate(nullptr, id);
        const QString en = m_en.translate(nullptr, id);
        EXPECT_FALSE(zh.isEmpty());
        EXPECT_FALSE(en.isEmpty());
        EXPECT_NE(zh, en);
    }

    // Two translators side by side let one test compare the languages without switching the
    // application.
    QTranslator m_zh;
    QTranslator m_en;
};

TEST_F(HomeTextsTest, EveryNavigationLabelIsInBothTables)
{
    // The labels are read from the navigation lists, so an entry added there is checked without a
    // change to this test.
    for (const HomeNavDestination& destination : homeNavDestinations())
        expectInBothLanguages(destination.labelId);
    for (const SidebarSection& section : sidebarSections()) {
        expectInBothLanguages(section.labelId);
        for (const SidebarNavItem& item : section.items)
            expectInBothLanguages(item.labelId);
    }
    // The bottom entries are a list of their own and are not part of the sections above.
    for (const SidebarNavItem& item : sidebarBottomItems())
        expectInBothLanguages(item.labelId);
}

TEST_F(HomeTextsTest, EveryPageAndDialogTextIsInBothTables)
{
    // These ids are not read from any list in the code: a new page or dialog text is checked only
    // once its id is added here.
    for (const char* id : {"home_product_name",
                           "home_logout",
                           "home_logout_confirm_title",
                           "home_logout_confirm_message",
                           "home_open_page_failed",
                           "home_greeting",
                           "home_tagline",
                           "home_start_interview",
                           "home_more_tools",
                           "home_tool_jd_analysis_subtitle",
                           "home_tool_written_test_subtitle",
                           "home_tool_question_bank_subtitle",
                           "home_download_title",
                           "home_download_message",
                           "home_rating_title",
                           "home_rating_message",
                           "home_rating_poor",
                           "home_rating_average",
                           "home_rating_good",
                           "home_feedback_title",
                           "home_feedback_message",
                           "home_feedback_hint",
                           "home_feedback_send",
                           "home_feedback_thanks"})
        expectInBothLanguages(id);
    // The product has a name of its own in each language.
    EXPECT_EQ(m_zh.translate(nullptr, "home_product_name"), u"Vantoro"_qs);
    // The loop above only proves that the two names differ; these checks fix what they are.
    EXPECT_EQ(m_en.translate(nullptr, "home_product_name"), u"Orvessa"_qs);
}

} // namespace
} // namespace vantoro
