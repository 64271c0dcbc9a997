/*
 * Checks which page each copilot entry action opens and what extra travels with it. The fixture
 * signs in and goes to the home, so the root stack holds one page when a test begins. An action
 * then pushes a second one, and pushed() waits for it before the test reads its location, extra or
 * view model.
 */
#include "domain/models/interview/interview_copilot_session_options.h"
#include "platform/pc_relay/pc_relay_purpose.h"
#include "routing/interview_route_extra.h"
#include "routing/route_copilot_entry_actions.h"
#include "routing/router_fixture.h"
#include "support/eventually.h"
#include "ui/interview/interview_settings_route_host.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// The app's routes, signed in, showing the home.
class RouteCopilotEntryActionsTest : public test::RouterFixture {
protected:
    void SetUp() override
    {
        m_auth.startSignedIn(true);
        makeRouter().go(u"/"_qs);
    }

    // The page pushed over the home, once it is there.
    const RoutePage* pushed()
    {
        // An EXPECT, because a fatal gtest assertion can't be used in a function that returns a
        // value. After a timeout the current page is still returned, and the caller's checks go on
        // with it.
        EXPECT_TRUE(test::eventually([this] { return m_router->rootStack()->count() == 2; }));
        return m_router->currentPage();
    }
};

TEST_F(RouteCopilotEntryActionsTest, AnInterviewOpensItsSettingsForThisDevice)
{
    RouteCopilotEntryActions actions(*m_router, *m_platform);
    actions.startInterview();
    const RoutePage* page = pushed();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->state()->location, u"/copilot/interview/settings"_qs);
    EXPECT_NE(qobject_cast<const InterviewSettingsRouteHost*>(page->viewModel()), nullptr);
    EXPECT_EQ(page->state()->extra.value<InterviewSettingsRouteExtra>(),
              InterviewSettingsRouteExtra{.interviewMode = InterviewCopilotSessionMode::doubleStream});
}

TEST_F(RouteCopilotEntryActionsTest, PendingValuesTravelWithTheInterview)
{
    RouteCopilotEntryActions actions(*m_router, *m_platform);
    actions.startInterview(std::nullopt, u"102"_qs);
    const RoutePage* page = pushed();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->state()->extra.value<InterviewSettingsRouteExtra>().pendingResumeId, u"102"_qs);
}

TEST_F(RouteCopilotEntryActionsTest, TheWrittenTestGoesWhereTheDeviceRoleLeads)
{
    const struct {
        WrittenTestPlatformRole::Value role;
        const char* location;
    } cases[] = {
        {WrittenTestPlatformRole::Sender, "/copilot/pc-relay"},
        {WrittenTestPlatformRole::Receiver, "/copilot/written-test/settings"},
        {WrittenTestPlatformRole::Unsupported, "/copilot/written-test/unavailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        AppPlatformFlags flags = AppPlatformFlags::desktop();
        flags.writtenTestRole = c.role;
        // The router was already made in SetUp, so the changed role reaches only the actions built
        // here.
        const AppPlatform platform(flags);
        RouteCopilotEntryActions actions(*m_router, platform);
        actions.startWrittenTest();
        const RoutePage* page = pushed();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->state()->location, QString::fromUtf8(c.location));
        if (c.role == WrittenTestPlatformRole::Sender) {
            EXPECT_EQ(page->state()->extra.value<PcRelayPurpose>(), PcRelayPurpose::writtenTest);
        }
        // The cases share one router, and pushed() waits for a count of exactly 2. Without going
        // back to 1 first, the next wait could be met by this case's page.
        m_router->pop();
        ASSERT_TRUE(test::eventually([this] { return m_router->rootStack()->count() == 1; }));
    }
}

} // namespace
} // namespace vantoro
