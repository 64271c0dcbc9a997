/*
 * Checks how routes become analytics screen names and how the provider keeps the current one. A
 * route is looked up in a fixed mapping, and a match that differs from the current screen is
 * stored, announced by a signal and named in the request headers. Screens can also be entered
 * directly by name, which returns the previous screen instead of the new one.
 */
#include "data/services/analytics/analytics_context_provider.h"
#include "data/services/printers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Screen = std::optional<QString>;

TEST(AnalyticsContextProviderTest, ScreenForRoute)
{
    // A query is dropped before matching, so "/settings?section=account" is still "settings", but
    // a trailing slash or another letter case is not forgiven. The editor matches by the prefix
    // "/resumes/editor/", so the path without the last slash has no screen.
    const std::vector<std::pair<QString, Screen>> cases{
        {u"/resumes/editor/project"_qs, u"resume_editor"_qs},
        {u"/resumes/editor/"_qs, u"resume_editor"_qs},
        {u"/landing"_qs, u"landing"_qs},
        {u"/login"_qs, u"sign_in"_qs},
        {u"/"_qs, u"home"_qs},
        {u"/jd-analysis"_qs, u"jd_analysis"_qs},
        {u"/copilot"_qs, u"copilot_home"_qs},
        {u"/copilot/interview/settings"_qs, u"interview_setup"_qs},
        {u"/copilot/interview/session"_qs, u"interview_session"_qs},
        {u"/copilot/written-test/settings"_qs, u"written_test_setup"_qs},
        {u"/copilot/written-test/session"_qs, u"written_test_session"_qs},
        {u"/resumes"_qs, u"resume_list"_qs},
        {u"/resumes/upload"_qs, u"resume_import"_qs},
        {u"/knowledge-base"_qs, u"knowledge_base"_qs},
        {u"/settings"_qs, u"settings"_qs},
        {u"/settings/font-size"_qs, u"font_size_settings"_qs},
        {u"/settings?section=account"_qs, u"settings"_qs},
        // Exact matches only, apart from the editor.
        {u"/resumes/editor"_qs, std::nullopt},
        {u"/login/code"_qs, std::nullopt},
        {u"/copilot/interview/jd-picker"_qs, std::nullopt},
        {u"/copilot/pc-relay"_qs, std::nullopt},
        {u"/copilot/written-test/capture"_qs, std::nullopt},
        {u"/settings/"_qs, std::nullopt},
        {u"/Settings"_qs, std::nullopt},
        {u""_qs, std::nullopt},
    };
    for (const auto& [location, screen] : cases) {
        // Adds the route to any failure message, as the loop would otherwise not show which row
        // failed.
        SCOPED_TRACE(location.toStdString());
        EXPECT_EQ(AnalyticsContextProvider::screenForRoute(location), screen);
    }
}

TEST(AnalyticsContextProviderTest, UpdateRouteYieldsOnlyANewScreen)
{
    AnalyticsContextProvider context;
    // The spy counts the signals, which shows whether a call changed the screen apart from what it
    // returned.
    QSignalSpy changes(&context, &AnalyticsContextProvider::screenChanged);

    EXPECT_EQ(context.updateRoute(u"/"_qs), Screen(u"home"_qs));
    EXPECT_EQ(context.updateRoute(u"/"_qs), std::nullopt);
    // An unknown route gives nothing and keeps the old screen, so the provider still says "home"
    // afterwards.
    EXPECT_EQ(context.updateRoute(u"/login/code"_qs), std::nullopt);
    EXPECT_EQ(context.screen(), Screen(u"home"_qs));
    EXPECT_EQ(changes.count(), 1);

    EXPECT_EQ(context.updateRoute(u"/resumes/editor/project"_qs), Screen(u"resume_editor"_qs));
    EXPECT_EQ(context.screenName(), u"resume_editor"_qs);
    EXPECT_EQ(changes.count(), 2);
}

TEST(AnalyticsContextProviderTest, EnterScreenYieldsThePreviousScreen)
{
    AnalyticsContextProvider context;
    QSignalSpy changes(&context, &AnalyticsContextProvider::screenChanged);

    EXPECT_EQ(context.enterScreen(u"home"_qs), std::nullopt);
    // Entering the current screen again returns that same screen but sends no signal. The return
    // value is thus the screen before the call, not a sign that something changed.
    EXPECT_EQ(context.enterScreen(u"home"_qs), Screen(u"home"_qs));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(context.enterScreen(u"settings"_qs), Screen(u"home"_qs));
    EXPECT_EQ(context.screen(), Screen(u"settings"_qs));
    EXPECT_EQ(changes.count(), 2);
}

TEST(AnalyticsContextProviderTest, RequestHeadersNameTheScreenOnceOneIsKnown)
{
    AnalyticsContextProvider context;
    const QMap<QString, QString> before{{u"X-Analytics-Trigger-Source"_qs, u"app"_qs}};
    EXPECT_EQ(context.requestHeaders(), before);

    // An empty screen name adds no header, just as if no screen had been entered.
    context.enterScreen(u""_qs);
    EXPECT_EQ(context.requestHeaders(), before);

    context.updateRoute(u"/knowledge-base"_qs);
    // The screen header joins the trigger source header and does not replace it.
    const QMap<QString, QString> after{{u"X-Analytics-Trigger-Source"_qs, u"app"_qs},
                                       {u"X-Analytics-Screen"_qs, u"knowledge_base"_qs}};
    EXPECT_EQ(context.requestHeaders(), after);
}

} // namespace
} // namespace vantoro
