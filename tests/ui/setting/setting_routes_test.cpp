#include "application/resume_import/resume_import_coordinator.h"
#include "config/build_settings.h"
#include "data/repositories/interview/interview_preferences_repository.h"
#include "data/repositories/interview/interview_repository.h"
#include "data/repositories/jd_analysis/jd_analysis_repository.h"
#include "data/repositories/knowledge/knowledge_repository_impl.h"
#include "data/repositories/resume_analysis/resume_analysis_pending_create_store.h"
#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "data/repositories/resume_import/resume_import_account_scope_provider.h"
#include "data/repositories/resume_import/resume_import_pending_store.h"
#include "data/repositories/resume_import/resume_import_repository.h"
#include "data/repositories/user/user_rating_repository.h"
#include "data/repositories/version/version_repository.h"
#include "data/services/analytics/analytics_context_provider.h"
#include "data/services/api/interview_api_service.h"
#include "data/services/api/jd_analysis_api_service.h"
#include "data/services/api/resume_analysis_api_service.h"
#include "data/services/api/resume_import_job_api.h"
#include "data/services/api/version_api_service.h"
#include "platform/channels/local_messenger_pair.h"
#include "routing/app_routes.h"
#include "routing/router.h"
#include "support/local_sign_in_services.h"
#include "support/printers.h"
#include "support/scripted_app_lifecycle.h"
#include "ui/core/platform/app_platform.h"
#include "ui/setting/setting_window_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace vantoro {
namespace {

using test::eventually;

// The app's router with its real settings routes, shown by the page stack the root view hosts.
class SettingRoutesTest : public test::SettingWindowTest {
protected:
    Router& start()
    {
        m_window.emplace(QSize(1280, 832));
        EXPECT_TRUE(settings.setLocale(AppLocale::parse(u"en"_qs)).ok());
        EXPECT_TRUE(m_texts.apply(settings.locale(), m_window->engine()));
        m_presenter.emplace(m_window->engine(), *m_window->window().contentItem());
        Router& router = m_router.emplace(appRoutes(AppRouteContext{
                                              .platform = m_platform,
                                              .build = m_build,
                                              .auth = auth,
                                              .users = users,
                                              .ratings = m_ratings,
                                              .interviewSessions = m_interviews,
                                              .interviewCatalogs = m_interviews,
                                              .resumes = m_interviews,
                                              .writtenTests = m_interviews,
                                              .knowledge = m_knowledge,
                                              .jdAnalyses = m_jdAnalyses,
                                              .resumeAnalyses = m_resumeAnalyses,
                                              .resumeAnalysisPendingCreates = m_resumeAnalysisPendingCreates,
                                              .resumeImports = m_resumeImports,
                                              .appUpdates = appUpdates,
                                              .versions = m_versions,
                                              .settings = settings,
                                              .notifications = notifications,
                                              .launcher = launcher,
                                              .dialogs = *m_presenter,
                                              .clock = api.clock,
                                              .preferences = preferences,
                                              .lifecycle = m_lifecycle,
                                              .signIn = m_signIn.over(auth),
                                              .copilot = {.analytics = analytics,
                                                          .interviewPreferences = m_interviewPreferences,
                                                          .messenger = m_messengers.appSide()},
                                          }),
                                          auth, m_analyticsContext, analytics);
        router.go(u"/settings"_qs);
        EXPECT_NE(m_window->load(uR"(
            RouteStackView {
                required property Router router
                animated: false
                routeStack: router.rootStack
            })"_qs,
                                 {{u"router"_qs, QVariant::fromValue(&router)}}),
                  nullptr);
        m_window->settle();
        return router;
    }

    void TearDown() override
    {
        m_window.reset();
        QCoreApplication::processEvents();
        m_router.reset();
        SettingWindowTest::TearDown();
    }

    AppPlatform m_platform{AppPlatformFlags::desktop()};
    BuildSettings m_build = BuildSettings::defaults();
    UserRatingRepository m_ratings{userApi, preferences};
    InterviewApiImpl m_interviewApi{api.client};
    InterviewRepositoryImpl m_interviews{m_interviewApi, api.clock};
    KnowledgeRepositoryImpl m_knowledge{m_interviewApi};
    JdAnalysisApiImpl m_jdAnalysisApi{api.client};
    JdAnalysisRepositoryImpl m_jdAnalyses{m_jdAnalysisApi};
    ResumeAnalysisApiImpl m_resumeAnalysisApi{api.client};
    ResumeAnalysisRepositoryImpl m_resumeAnalyses{m_resumeAnalysisApi};
    PreferencesResumeAnalysisPendingCreateStore m_resumeAnalysisPendingCreates{preferencesService};
    ResumeImportJobApiImpl m_resumeImportApi{api.client};
    AnalyticsResumeImportAccountScopeProvider m_resumeImportScopes{identity, users};
    PreferencesResumeImportPendingStore m_resumeImportsPending{preferencesService};
    ResumeImportCoordinator m_resumeImports{m_resumeImportScopes, m_resumeImportsPending,
                                            [this](QString id) { return m_interviews.getResume(std::move(id)); },
                                            std::make_unique<ResumeImportRepositoryImpl>(m_resumeImportApi), api.clock};
    test::ScriptedAppLifecycle m_lifecycle;
    InterviewPreferencesRepository m_interviewPreferences{preferences};
    LocalMessengerPair m_messengers;
    VersionApiImpl m_versionApi{QUrl(u"http://127.0.0.1:9/version"_qs)};
    VersionRepositoryImpl m_versions{m_versionApi, preferencesService};
    test::LocalSignInServices m_signIn;
    AnalyticsContextProvider m_analyticsContext;
    std::optional<Router> m_router;
};

TEST_F(SettingRoutesTest, FontSizeReturnsToTheSettingsAndSignOutLeadsToTheLandingPage)
{
    Router& router = start();
    ASSERT_TRUE(eventually([this] { return text(u"settingPhone"_qs) == u"+8613800000000"; }));

    tapRow(u"settingFontSizeRow"_qs);
    ASSERT_TRUE(eventually([&] { return router.location() == u"/settings/font-size"; }));
    m_window->settle();
    slideTo(1.3);
    m_window->click(find(u"fontSizeConfirm"_qs));
    ASSERT_TRUE(eventually([&] { return router.location() == u"/settings"; }));
    EXPECT_DOUBLE_EQ(settings.fontScale(), 1.3);
    EXPECT_EQ(text(u"settingFontSizeValue"_qs), u"1.3x"_qs);

    tapRow(u"settingLogoutRow"_qs);
    ASSERT_TRUE(visible(u"logoutConfirmLogout"_qs));
    m_window->click(find(u"logoutConfirmLogout"_qs));
    ASSERT_TRUE(eventually([&] { return router.location() == u"/landing"; }));
    EXPECT_FALSE(test::runTask(auth.isAuthenticated()));
    EXPECT_EQ(m_window->warnings(), QStringList());
}

} // namespace
} // namespace vantoro
