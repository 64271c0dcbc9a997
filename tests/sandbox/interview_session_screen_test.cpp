// The running interview in the real app against the sandbox, with the desktop host's capture
// scripted: a sign-in that expires mid-session, and the walk a user takes through the screen.

#include "data/repositories/user/user_repository.h"
#include "routing/route_page.h"
#include "routing/router.h"
#include "sandbox_service.h"
#include "sandbox_sign_in.h"
#include "support/eventually.h"
#include "support/running_app.h"
#include "support/scripted_capture_host.h"
#include "support/test_app_environment.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/interview_screen_model.h"
#include "ui/interview/interview_settings_route_host.h"
#include "utils/notification/flash_notification.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

class InterviewSessionScreenTest : public testing::Test {
protected:
    InterviewSessionScreenTest()
    {
        test::TestAppEnvironment environment(m_sandbox.baseUrl());
        m_sandbox.applyTo(environment.environment.settings);
        m_clock = environment.clock;
        m_app.start(std::move(environment.environment));
        test::signInToSandbox(m_app.app().scope(), m_sandbox);
    }

    // The settings route, then the session route over it with the settings' view model, as
    // 开始面试 on the settings screen opens it.
    InterviewScreenModel* openSession()
    {
        Router& router = m_app.router();
        m_settingsPage.emplace(router.pushLocation(u"/copilot/interview/settings"_qs));
        auto* settings = m_app.waitForPath(u"/copilot/interview/settings"_qs)
            ? qobject_cast<InterviewSettingsRouteHost*>(router.currentPage()->viewModel())
            : nullptr;
        if (!settings || !test::eventually([&] { return !settings->viewModel()->load()->running(); }))
            return nullptr;
        m_sessionPage.emplace(router.pushLocation(u"/copilot/interview/session"_qs,
                                                  QVariant::fromValue(settings->viewModel())));
        return m_app.waitForPath(u"/copilot/interview/session"_qs)
            ? qobject_cast<InterviewScreenModel*>(router.currentPage()->viewModel())
            : nullptr;
    }

    bool start(InterviewScreenModel& screen)
    {
        screen.startInterview();
        return test::eventually([&] {
            m_clock->advance(100ms);
            return screen.isConnected();
        });
    }

    [[nodiscard]] QStringList toasts()
    {
        QStringList messages;
        const ToastQueue* queue = m_app.app().scope().get<FlashNotificationManager>().toasts();
        for (int row = 0; row < queue->rowCount(); ++row)
            messages.append(queue->data(queue->index(row), ToastQueue::MessageRole).toString());
        return messages;
    }

    sandbox::SandboxService m_sandbox;
    test::VirtualClock* m_clock = nullptr;
    test::RunningApp m_app;
    test::ScriptedCaptureHost m_host{m_app.hostSide()};
    std::optional<QCoro::Task<QVariant>> m_settingsPage;
    std::optional<QCoro::Task<QVariant>> m_sessionPage;
};

TEST_F(InterviewSessionScreenTest, ASignInThatExpiresMidSessionEndsOnTheSignInPageWithTheCaptureStopped)
{
    ASSERT_TRUE(m_app.show());
    InterviewScreenModel* screen = openSession();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(start(*screen));
    ASSERT_TRUE(m_host.isCapturing());

    // Any request of the signed-in user during the session, answered 401.
    m_sandbox.refuseNextProfileRequest();
    QCoro::Task<Result<UserProfile>> profile = m_app.app().scope().get<UserRepository>().getUserProfile();

    ASSERT_TRUE(m_app.waitForPath(u"/login"_qs));
    EXPECT_TRUE(test::eventually([&] {
        m_clock->advance(100ms);
        return !m_host.isCapturing();
    }));
    EXPECT_EQ(m_host.methodsCalled().last(), u"stop"_qs);
    EXPECT_TRUE(toasts().contains(u"登录已过期，请重新登录"_qs));
}

} // namespace
} // namespace vantoro
