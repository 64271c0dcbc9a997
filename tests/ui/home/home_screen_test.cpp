/*
 * Shows the home page in a window over fake services and follows a user through it: the layout at
 * each width, the ways to other pages and back, the update banner and dialog, the rating prompt
 * with its feedback, and the download card. Tests script the services and the device's use first,
 * then call show, then click and read items by their object names. Results that may arrive later
 * are awaited with eventually, while the prompt's delay passes by advancing the clock.
 */
#include "support/fake_update_routes.h"
#include "ui/home/home_ui_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::FakeUpdateRoutes;

class HomeScreenTest : public test::HomeUiFixture {
protected:
    // The action decides what the page shows: "optional_update" leads to the banner,
    // "force_update" to a dialog. Call it before show, as the tests here do, so the answer is
    // there when the page asks.
    void proposeUpdate(const QString& action)
    {
        FakeUpdateRoutes routes;
        routes.action = action;
        routes.installCheckOn(m_services.api.service);
    }

    // Stays empty until a feedback request was recorded, so tests wait for it to fill before they
    // compare.
    [[nodiscard]] std::vector<std::string> feedbackSent()
    {
        std::vector<std::string> contents;
        for (const auto& request : m_services.api.service.requests().all()) {
            if (request.path == "/api/user/feedback")
                contents.push_back(Json::parse(request.body).at("content").get<std::string>());
        }
        return contents;
    }
};

// Takes both sides of each limit: 699 and 700 for the bar and tools, 979 and 980 for the layout.
// From 700 to 979 the compact view stays, though without its bar and tools. One window is resized
// throughout, so the page has to change over while it is open.
TEST_F(HomeScreenTest, BarAndToolsBelow700ExpandedLayoutFrom980)
{
    const struct {
        int width;
        bool compactParts;
        const char* layout;
    } cases[] = {
        {390, true, "interviewHomeCompactView"},   {699, true, "interviewHomeCompactView"},
        {700, false, "interviewHomeCompactView"},  {979, false, "interviewHomeCompactView"},
        {980, false, "interviewHomeExpandedView"}, {1280, false, "interviewHomeExpandedView"},
    };
    show({1280, 832});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        m_window->resize({c.width, 832});
        EXPECT_EQ(visible(u"homeAppBar"_qs) != nullptr, c.compactParts);
        EXPECT_EQ(visible(u"homeMoreTools"_qs) != nullptr, c.compactParts);
        EXPECT_NE(visible(QString::fromLatin1(c.layout)), nullptr);
        // Never off the desktop's page.
        EXPECT_EQ(visible(u"clientDownloadCard"_qs), nullptr);
    }
    EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
}

TEST_F(HomeScreenTest, ButtonsAndToolsLeadOn)
{
    show({390, 844});
    EXPECT_EQ(textOf(u"homeGreeting"_qs), u"Hello,"_qs);
    click(u"homeStartInterview"_qs);
    click(u"interviewModeOption_runHere"_qs);
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/copilot/interview/settings"; }));
    m_router->pop();
    // Waits until the home is back, since the next click needs one of its buttons.
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/"; }));

    click(u"homeToolWrittenTest"_qs);
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/copilot/pc-relay"; }));
    m_router->pop();
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/"; }));

    click(u"homeToolQuestionBank"_qs);
    // The question bank is recognised by the root stack: its page lies on top of the home, which
    // makes two.
    ASSERT_TRUE(eventually([this] { return m_router->rootStack()->count() == 2; }));
    EXPECT_EQ(m_router->rootStack()->top()->name(), u"webPage"_qs);
    m_router->pop();
    ASSERT_TRUE(eventually([this] { return m_router->rootStack()->count() == 1; }));

    click(u"homeToolJdAnalysis"_qs);
    ASSERT_TRUE(eventually([this] { return m_router->location() == u"/jd-analysis"; }));
    // The JD analysis changes the location without adding a page to the root stack, unlike the
    // question bank.
    EXPECT_EQ(m_router->rootStack()->count(), 1);
}

// The notice comes from the version document and the banner from the update check, so the two are
// scripted apart. "Later" takes away the banner only; the announcement stays.
TEST_F(HomeScreenTest, AnnouncementAndBannerUntilLater)
{
    FakeUpdateRoutes{}.installVersionDocumentOn(m_services.versionHost);
    proposeUpdate(u"optional_update"_qs);
    show({1280, 832});
    EXPECT_EQ(textOf(u"homeNoticeText"_qs), u"Knowledge base imports are here"_qs);
    ASSERT_NE(visible(u"desktopUpdateBanner"_qs), nullptr);
    EXPECT_EQ(textOf(u"bannerTitle"_qs), u"New version available 2.4.0"_qs);

    click(u"bannerLater"_qs);
    EXPECT_EQ(visible(u"desktopUpdateBanner"_qs), nullptr);
    EXPECT_NE(visible(u"homeAnnouncement"_qs), nullptr);
    // The banner is gone right after the click, but the call to the update plugin may come later,
    // so it is awaited.
    ASSERT_TRUE(eventually([this] { return m_services.updatePlugin.calls.contains(u"cancelUpdate"_qs); }));
}

TEST_F(HomeScreenTest, ForcedUpdateOpensTheDialog)
{
    proposeUpdate(u"force_update"_qs);
    show({1280, 832});
    ASSERT_TRUE(eventually([this] { return dialogOpen(u"appUpdateDialog"_qs); }));
    EXPECT_EQ(visible(u"desktopUpdateBanner"_qs) != nullptr, true); // the dialog's body
    // A tap beside the dialog must not close it, or a forced update could be put off.
    tapOutside();
    EXPECT_TRUE(dialogOpen(u"appUpdateDialog"_qs));
}

TEST_F(HomeScreenTest, RatingPromptThenFeedbackSentWithThanks)
{
    useFor(45);
    show({1280, 832}, u"zh"_qs);
    // Pins the delay to exactly one second: nothing at 999 ms, and the prompt once the last
    // millisecond makes it 1000.
    m_services.api.clock.advance(999ms);
    EXPECT_FALSE(dialogOpen(u"ratingDialog"_qs));
    m_services.api.clock.advance(1ms);
    ASSERT_TRUE(eventually([this] { return dialogOpen(u"ratingDialog"_qs); }));
    EXPECT_EQ(textOf(u"adaptiveAppDialogTitle"_qs), u"您的体验如何？"_qs);

    // Only a choice closes it.
    tapOutside();
    ASSERT_TRUE(dialogOpen(u"ratingDialog"_qs));
    click(u"ratingGood"_qs);
    ASSERT_TRUE(eventually([this] { return dialogOpen(u"feedbackDialog"_qs); }));
    // The feedback dialog takes the place of the rating dialog; the two are not open together.
    EXPECT_FALSE(dialogOpen(u"ratingDialog"_qs));

    // The spaces around the text are there to be trimmed: the request below carries the bare
    // words.
    visible(u"feedbackText"_qs)->setProperty("text", u"  很好用 "_qs);
    click(u"feedbackSend"_qs);
    ASSERT_TRUE(eventually([this] { return !feedbackSent().empty(); }));
    // Rating, text and action travel as one string. The rating is the English "Good" although the
    // page is in Chinese, and the one-element list also shows that the feedback went out once.
    EXPECT_EQ(feedbackSent(),
              std::vector<std::string>{"Rating: Good\n | Feedback: 很好用\n | Action: send text feedback"});
    EXPECT_EQ(toasts(false), QStringList{u"感谢您的反馈！"_qs});
    EXPECT_FALSE(dialogOpen(u"feedbackDialog"_qs));
    // The stored value is optional, so a missing key fails here just as false would.
    EXPECT_EQ(m_services.preferences.get<bool>(UserRatingRepository::kUserHasRatedAppKey).value(), true);
    EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
}

// Closing the dialog without a text still sends the rating, with an action that says so and no
// "Feedback" part. No thanks are shown in that case.
TEST_F(HomeScreenTest, FeedbackClosedWithoutTextStillRates)
{
    useFor(45);
    show({390, 844});
    m_services.api.clock.advance(1s);
    ASSERT_TRUE(eventually([this] { return dialogOpen(u"ratingDialog"_qs); }));
    click(u"ratingPoor"_qs);
    ASSERT_TRUE(eventually([this] { return dialogOpen(u"feedbackDialog"_qs); }));
    EXPECT_EQ(textOf(u"feedbackHint"_qs), u"Enter your feedback..."_qs);
    click(u"feedbackClose"_qs);
    ASSERT_TRUE(eventually([this] { return !feedbackSent().empty(); }));
    EXPECT_EQ(feedbackSent(), std::vector<std::string>{"Rating: Poor\n | Action: refuse to give text feedback"});
    EXPECT_TRUE(toasts(false).isEmpty());
}

// The phone flags bring up the card, which the desktop page doesn't show at any tested width. The
// launcher records the link, and the exact list shows that one click opened one page.
TEST_F(HomeScreenTest, DownloadCardOffTheDesktop)
{
    show({390, 844}, u"en"_qs, AppPlatformFlags::phone());
    ASSERT_NE(visible(u"clientDownloadCard"_qs), nullptr);
    click(u"downloadWindows"_qs);
    EXPECT_EQ(m_services.launcher.opened(), QList<QUrl>{QUrl(u"https://www.vantoro.test/download"_qs)});
}

} // namespace
} // namespace vantoro
