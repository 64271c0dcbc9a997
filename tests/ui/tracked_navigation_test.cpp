/*
 * Checks that pushing a page with tracking opens the page, moves the current screen name on and
 * sends one screen_viewed event, but only if the name differs from the current one. A fake
 * navigator, a real analytics context and a recording analytics sink are passed in together, so a
 * test can look at all three effects. The push returns a task that gives its result once the page
 * is popped, so the tests hold on to it until then.
 */
#include "data/services/analytics/analytics_context_provider.h"
#include "support/printers.h"
#include "support/recording_analytics.h"
#include "support/run_task.h"
#include "ui/core/navigation/tracked_navigation.h"
#include "utils/fake_navigation.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

PageRoute page(const QString& name)
{
    return PageRoute{.name = name, .page = QUrl(u"qrc:/pages/"_qs + name), .viewModel = nullptr};
}

// GoogleTest builds a new fixture for each test, so each begins with an empty event list and no
// screen entered.
class TrackedNavigationTest : public testing::Test {
protected:
    test::FakePageNavigator m_navigator;
    AnalyticsContextProvider m_context;
    test::RecordingAnalytics m_analytics;
};

TEST_F(TrackedNavigationTest, ReportsTheScreenChangeAndReturnsWhatThePageClosesWith)
{
    m_context.enterScreen(u"resume_list"_qs);
    auto closed = pushTrackedScreen(m_navigator, m_context, m_analytics, page(u"detail"_qs), u"resume_detail"_qs);

    ASSERT_EQ(m_navigator.stack().size(), 1U);
    EXPECT_EQ(m_navigator.stack().back()->name, u"detail"_qs);
    EXPECT_EQ(m_context.screenName(), u"resume_detail"_qs);
    ASSERT_EQ(m_analytics.events.size(), 1);
    EXPECT_EQ(m_analytics.events.at(0).first, u"screen_viewed"_qs);
    EXPECT_EQ(m_analytics.events.at(0).second,
              (AnalyticsProperties{{u"screen"_qs, u"resume_detail"_qs}, {u"previous_screen"_qs, u"resume_list"_qs}}));

    // The value given to pop is what the waiting task returns, so the pop has to come before
    // runTask.
    m_navigator.pop(u"saved"_qs);
    EXPECT_EQ(test::runTask(std::move(closed)).toString(), u"saved"_qs);
    // Closing the page leaves the screen name as it was.
    EXPECT_EQ(m_context.screenName(), u"resume_detail"_qs);
    EXPECT_EQ(m_analytics.events.size(), 1);
}

TEST_F(TrackedNavigationTest, FirstScreenHasNoPreviousScreen)
{
    auto closed = pushTrackedScreen(m_navigator, m_context, m_analytics, page(u"item"_qs), u"knowledge_base_item"_qs);
    ASSERT_EQ(m_analytics.events.size(), 1);
    // With no screen entered before, the previous_screen key is left out altogether, not sent
    // empty.
    EXPECT_EQ(m_analytics.events.at(0).second, (AnalyticsProperties{{u"screen"_qs, u"knowledge_base_item"_qs}}));
    m_navigator.pop({});
}

TEST_F(TrackedNavigationTest, SameScreenSendsNothingButStillOpensThePage)
{
    m_context.enterScreen(u"resume_detail"_qs);
    auto closed = pushTrackedScreen(m_navigator, m_context, m_analytics, page(u"detail"_qs), u"resume_detail"_qs);
    EXPECT_TRUE(m_analytics.events.isEmpty());
    EXPECT_EQ(m_navigator.stack().size(), 1U);
    m_navigator.pop({});
}

} // namespace
} // namespace vantoro
