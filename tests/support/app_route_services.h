/*
 * Wires one full set of page services against an in-process fake backend, so a test can ask for a
 * route context and get repositories that really talk HTTP. Requests run from a repository through
 * its API object and `api.client`, except version requests, which go to `versionHost`. The
 * constructor installs the account's routes and gives the fixture the same token. Stored state is
 * shared: several services work on the one `preferences` store, so what one writes there the
 * others read. A test builds the struct, scripts what it needs, then calls `context`, and keeps
 * the struct alive while the pages exist.
 */
#pragma once

#include "application/resume_import/resume_import_coordinator.h"
#include "config/build_settings.h"
#include "data/repositories/app_update/app_update_repository.h"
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
#include "data/repositories/user/user_repository.h"
#include "data/repositories/version/version_repository.h"
#include "data/services/analytics/analytics_identity_service.h"
#include "data/services/api/api_test_fixture.h"
#include "data/services/api/app_update_api_service.h"
#include "data/services/api/interview_api_service.h"
#include "data/services/api/jd_analysis_api_service.h"
#include "data/services/api/resume_analysis_api_service.h"
#include "data/services/api/resume_import_job_api.h"
#include "data/services/api/user_api_service.h"
#include "data/services/api/version_api_service.h"
#include "data/services/app_settings/app_settings_provider.h"
#include "data/services/preferences_service.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/update/desktop_auto_updater.h"
#include "routing/app_routes.h"
#include "support/fake_account_routes.h"
#include "support/local_sign_in_services.h"
#include "support/memory_credential_store.h"
#include "support/memory_preference_store.h"
#include "support/recording_analytics.h"
#include "support/scripted_app_lifecycle.h"
#include "support/scripted_audio_recorder.h"
#include "support/scripted_dialog_presenter.h"
#include "support/scripted_self_update_plugin.h"
#include "utils/fake_navigation.h"
#include "utils/notification/flash_notification.h"

namespace vantoro::test {

// The shared services the app's pages are made with, over fake services on loopback: the
// service knows one signed-in account and the version document has a host of its own. The
// tests script the update check and the document. Toasts wait on the virtual clock, the
// browser and the dialogs are recorded, the self-update plug-in is scripted.
struct AppRouteServices {
    // The body runs after all the members below are constructed, so the account's routes and token
    // are not yet in place while the repositories are being built.
    AppRouteServices()
    {
        // The routes copy the account's values as they are now. Changing a field of
        // `accountRoutes` after this reaches neither the installed routes nor `api.token`.
        accountRoutes.installOn(api.service);
        api.token = accountRoutes.token;
    }

    // The sign-in pages use `signIn` when given, else the local ones over `auth`.
    [[nodiscard]] AppRouteContext context(const AppPlatform& platform, AuthRepository& auth,
                                          DialogPresenter& shownDialogs,
                                          const std::optional<SignInServices>& signIn = std::nullopt)
    {
        // One `interviews` repository fills four roles, so sessions, catalogs, resumes and written
        // tests share its state. `updater` is passed as a pointer into this struct, which
        // therefore has to outlive the context. `signInServices.over` is called only when `signIn`
        // is empty, and it gets the same `auth` as the pages.
        return AppRouteContext{
            .platform = platform,
            .build = build,
            .auth = auth,
            .users = users,
            .ratings = ratings,
            .interviewSessions = interviews,
            .interviewCatalogs = interviews,
            .resumes = interviews,
            .writtenTests = interviews,
            .knowledge = knowledge,
            .jdAnalyses = jdAnalyses,
            .resumeAnalyses = resumeAnalyses,
            .resumeAnalysisPendingCreates = resumeAnalysisPendingCreates,
            .resumeImports = resumeImports,
            .appUpdates = appUpdates,
            .versions = versions,
            .settings = settings,
            .notifications = notifications,
            .launcher = launcher,
            .dialogs = shownDialogs,
            .clock = api.clock,
            .preferences = preferences,
            .lifecycle = lifecycle,
            .website = website,
            .updater = &updater,
            .signIn = signIn ? *signIn : signInServices.over(auth),
            .copilot = {.analytics = analytics,
                        .interviewPreferences = interviewPreferences,
                        .messenger = messengers.appSide(),
                        .httpClients = {},
                        .microphoneRecorders = microphoneRecorders.factory()},
        };
    }

    // Passes the struct's own scripted `dialogs` and leaves `signIn` empty, so the sign-in pages
    // get the local services.
    [[nodiscard]] AppRouteContext context(const AppPlatform& platform, AuthRepository& auth)
    {
        return context(platform, auth, dialogs);
    }

    // Members are constructed in the order written here and destroyed in reverse, and many are
    // built from earlier ones: `preferences` and `credentials` feed `preferencesService`, which
    // feeds `resumeImportsPending`, which feeds `resumeImports`. Moving a member above one of its
    // arguments would hand over an object that does not exist yet.
    BuildSettings build = BuildSettings::defaults();
    ApiFixture api;
    FakeService versionHost;
    FakeAccountRoutes accountRoutes;
    MemoryPreferenceStore preferences;
    MemoryCredentialStore credentials;
    // Combines both memory stores, while `identity`, `ratings` and `settings` take `preferences`
    // directly.
    PreferencesService preferencesService{preferences, credentials};
    AnalyticsIdentityService identity{preferences};
    UserApiImpl userApi{api.client};
    UserRepositoryImpl users{userApi, identity};
    UserRatingRepository ratings{userApi, preferences};
    InterviewApiImpl interviewApi{api.client};
    InterviewRepositoryImpl interviews{interviewApi, api.clock};
    KnowledgeRepositoryImpl knowledge{interviewApi};
    JdAnalysisApiImpl jdAnalysisApi{api.client};
    JdAnalysisRepositoryImpl jdAnalyses{jdAnalysisApi};
    ResumeAnalysisApiImpl resumeAnalysisApi{api.client};
    ResumeAnalysisRepositoryImpl resumeAnalyses{resumeAnalysisApi};
    PreferencesResumeAnalysisPendingCreateStore resumeAnalysisPendingCreates{preferencesService};
    ResumeImportJobApiImpl resumeImportApi{api.client};
    AnalyticsResumeImportAccountScopeProvider resumeImportScopes{identity, users};
    PreferencesResumeImportPendingStore resumeImportsPending{preferencesService};
    // The lambda keeps `this` and looks up `interviews` when it is called. A copied or moved
    // struct would still call into the old object, so the struct has to stay where it was built.
    ResumeImportCoordinator resumeImports{resumeImportScopes, resumeImportsPending,
                                          [this](QString id) { return interviews.getResume(std::move(id)); },
                                          std::make_unique<ResumeImportRepositoryImpl>(resumeImportApi), api.clock};
    ScriptedAppLifecycle lifecycle;
    InterviewPreferencesRepository interviewPreferences{preferences};
    RecordingAnalytics analytics;
    ScriptedAudioRecorders microphoneRecorders;
    AppUpdateApiImpl updateApi{api.client};
    // The fixed language makes the update check independent of the machine's locale.
    AppUpdateRepositoryImpl appUpdates{updateApi, api.appInfo, identity, api.clock, [] { return u"zh-Hans-CN"_qs; }};
    // Takes an address instead of `api.client`, which is what sends version requests to the second
    // service.
    VersionApiImpl versionApi{versionHost.baseUrl()};
    VersionRepositoryImpl versions{versionApi, preferencesService};
    AppSettingsProvider settings{preferences};
    FlashNotificationManager notifications{api.clock};
    RecordingUrlLauncher launcher;
    ScriptedDialogPresenter dialogs;
    LocalMessengerPair messengers;
    // The plug-in and the updater hold opposite ends of one messenger pair. The plug-in comes
    // first, so it exists before the updater's constructor runs.
    ScriptedSelfUpdatePlugin updatePlugin{messengers.hostSide()};
    DesktopAutoUpdater updater{messengers.appSide()};
    // The `.test` domain is reserved and has no public host.
    QUrl website{u"https://www.vantoro.test"_qs};
    LocalSignInServices signInServices;
};

} // namespace vantoro::test
