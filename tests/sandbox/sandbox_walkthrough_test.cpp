#include "data/repositories/app_update/app_update_repository.h"
#include "data/repositories/auth/auth_repository.h"
#include "data/repositories/interview/interview_catalog_repository.h"
#include "data/repositories/interview/interview_session_repository.h"
#include "data/repositories/user/user_repository.h"
#include "data/repositories/version/version_repository.h"
#include "data/services/interview_session/interview_server_frame_reader.h"
#include "platform/auth/phone_auth_client.h"
#include "routing/router.h"
#include "sandbox_service.h"
#include "sandbox_sign_in.h"
#include "support/fake_captcha_provider.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "support/test_app_environment.h"
#include "ui/auth/login/view_models/sms_login_view_model.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::runTask;

// The real app against the sandbox, the way a new user walks through it. Screens that are
// not part of the app yet show as placeholders; where a step would be a tap on a screen
// that is still a placeholder, the test does what that tap does.
class SandboxWalkthroughTest : public testing::Test {
protected:
    SandboxWalkthroughTest()
    {
        test::TestAppEnvironment environment(m_sandbox.baseUrl());
        m_sandbox.applyTo(environment.environment.settings);
        m_app.start(std::move(environment.environment));
    }

    template<typename T>
    [[nodiscard]] T& service()
    {
        return m_app.app().scope().get<T>();
    }

    void signIn() { test::signInToSandbox(m_app.app().scope(), m_sandbox); }

    sandbox::SandboxService m_sandbox;
    test::RunningApp m_app;
};

TEST_F(SandboxWalkthroughTest, FromTheLandingPageToTheSignedInHome)
{
    ASSERT_TRUE(m_app.show());
    ASSERT_TRUE(m_app.waitForPath(u"/landing"_qs));
    EXPECT_EQ(m_app.shownScreen(), u"LandingScreen"_qs);

    // The landing page's sign-in button.
    m_app.router().go(u"/login"_qs);
    ASSERT_TRUE(m_app.waitForPath(u"/login"_qs));
    EXPECT_EQ(m_app.shownScreen(), u"LoginScreen"_qs);

    signIn();
    ASSERT_TRUE(m_app.waitForPath(u"/"_qs));
    EXPECT_EQ(m_app.shownScreen(), u"InterviewHomeScreen"_qs);

    // What the home screen loads when it opens.
    const auto profile = runTask(service<UserRepository>().getUserProfile());
    ASSERT_TRUE(profile.ok()) << profile.failure()->toString().toStdString();
    EXPECT_EQ(profile.value().phone, m_sandbox.account().phone);
    const auto update = runTask(service<AppUpdateRepository>().checkForUpdate());
    ASSERT_TRUE(update.ok()) << update.failure()->toString().toStdString();
    EXPECT_EQ(update.value().action, AppUpdateAction::none);
    EXPECT_TRUE(runTask(service<VersionRepository>().getVersionAndActivityInfo()).ok());
    const auto tiers = runTask(service<InterviewCatalogRepository>().getInterviewModelTiers());
    ASSERT_TRUE(tiers.ok()) << tiers.failure()->toString().toStdString();
    EXPECT_FALSE(tiers.value().tiers.isEmpty());

    // Every destination of the shell answers.
    for (const QString& path : {u"/resumes"_qs, u"/copilot"_qs, u"/jd-analysis"_qs, u"/settings"_qs}) {
        SCOPED_TRACE(path.toStdString());
        m_app.router().go(path);
        EXPECT_TRUE(m_app.waitForPath(path));
    }
}

// A live session hears the scripted interview while it sends audio, through the service
// directly or through a processing node.
TEST_F(SandboxWalkthroughTest, ASessionAnswersAudioWithTheScriptedInterview)
{
    signIn();
    const auto tiers = runTask(service<InterviewCatalogRepository>().getInterviewModelTiers());
    ASSERT_TRUE(tiers.ok());

    struct Case {
        const char* name;
        std::optional<QString> edgeNode;
    };
    for (const Case& item : {Case{"central", std::nullopt}, Case{"processing node", u"sh-1"_qs}}) {
        SCOPED_TRACE(item.name);
        InterviewCopilotSessionSettings settings{.modelTier = tiers.value().defaultTier(),
                                                 .selectedEdgeNodeId = item.edgeNode,
                                                 .selectedEdgeRegion
                                                 = item.edgeNode ? std::optional(u"cn-shanghai"_qs) : std::nullopt};
        auto socket = runTask(service<InterviewSessionRepository>().startInterviewCopilotSession(settings));
        ASSERT_TRUE(socket.ok()) << socket.failure()->toString().toStdString();

        InterviewServerFrameReader reader;
        std::vector<InterviewSessionTransportEvent> events;
        const auto subscription = socket.value()->messages().listen(
            {.onData = [&](const WebSocketMessage& frame) { events.push_back(reader.read(frame)); }});
        // Three seconds of audio, two steps of the interview.
        for (int frame = 0; frame < 150; ++frame)
            socket.value()->sendBinary(QByteArray(640, '\0'));

        const std::size_t expected = item.edgeNode ? 3 : 2;
        ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == expected; }, 5000)) << events.size();
        EXPECT_EQ(std::holds_alternative<InterviewSessionReadyEvent>(events.front()), item.edgeNode.has_value());
        const auto* last = std::get_if<InterviewSessionMessageEvent>(&events.back());
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(last->message.sound.startsWith(u"你好"_qs)) << last->message.sound.toStdString();
        socket.value()->close();
    }
}

} // namespace
} // namespace vantoro
