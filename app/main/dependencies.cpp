/*
 * Describes how the app's shared services are built and which implementation stands behind each
 * interface. providersRemote returns a list of factories that look up what they need in the scope
 * they are given, so the wiring runs from stores and analytics through the API client and the API
 * services to the repositories and the resume import coordinator. Many services receive plain
 * references to others, so those they refer to have to outlive them. The settings, clock,
 * preference store, credential store and HTTP client factory are looked up here but not listed;
 * AppEnvironment::takeProviders supplies them.
 */
#include "main/dependencies.h"

#include "application/resume_import/resume_import_coordinator.h"
#include "config/build_settings.h"
#include "data/repositories/app_update/app_update_repository.h"
#include "data/repositories/auth/auth_repository_impl.h"
#include "data/repositories/auth/country_code_repository.h"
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
#include "data/services/analytics/analytics_context_provider.h"
#include "data/services/analytics/analytics_identity_service.h"
#include "data/services/analytics/default_app_device_info_provider.h"
#include "data/services/analytics/umami_app_analytics_service.h"
#include "data/services/api/api_client_impl.h"
#include "data/services/api/app_update_api_service.h"
#include "data/services/api/auth_api_service.h"
#include "data/services/api/interview_api_service.h"
#include "data/services/api/jd_analysis_api_service.h"
#include "data/services/api/resume_analysis_api_service.h"
#include "data/services/api/resume_import_job_api.h"
#include "data/services/api/user_api_service.h"
#include "data/services/api/version_api_service.h"
#include "data/services/app_info/default_app_info_provider.h"
#include "data/services/app_settings/app_settings_provider.h"
#include "data/services/local/html_loader.h"
#include "data/services/preferences_service.h"
#include "platform/auth/noop_phone_auth_client.h"
#include "platform/credentials/credential_store.h"
#include "platform/preferences/preference_store.h"
#include "ui/math/math_service.h"
#include "utils/clock.h"
#include "utils/notification/flash_notification.h"

#include <QLocale>

namespace vantoro {

namespace {

using Scope = DependencyScope;

HttpHeaders analyticsHeadersOf(AnalyticsIdentityService& identity, const AnalyticsContextProvider& context)
{
    // Reading the headers may create the anonymous id, which is why the identity service is taken
    // by non-const reference and the context by const.
    HttpHeaders headers{{u"X-Analytics-Anonymous-Id"_qs, identity.getOrCreateAnonymousId()}};
    headers.insert(context.requestHeaders());
    return headers;
}

QCoro::Task<HttpHeaders> readAnalyticsHeaders(AnalyticsIdentityService* identity, AnalyticsContextProvider* context)
{
    // The pointers are parameters, so the coroutine frame holds its own copies and does not depend
    // on the lambda that started it. The headers are put together without waiting on anything.
    co_return analyticsHeadersOf(*identity, *context);
}

// The analytics headers of every service request, read when the request goes out.
BaseApiClient::AnalyticsHeadersProvider analyticsHeaders(AnalyticsIdentityService& identity,
                                                         AnalyticsContextProvider& context)
{
    // Only the addresses are captured, so both services must live as long as the client that keeps
    // this provider.
    return [identity = &identity, context = &context] { return readAnalyticsHeaders(identity, context); };
}

std::unique_ptr<BaseApiClient> apiClient(Scope& scope)
{
    // The base URL is read once, when the client is built, so a later change to the settings would
    // not reach it. The analytics headers are handed over as a function instead of values for the
    // opposite reason.
    return std::make_unique<ApiClientImpl>(
        ApiClientConfig::fromBaseUrl(scope.get<BuildSettings>().serviceBaseUrl), scope.get<HttpClientFactory>(),
        scope.get<AppDeviceInfoProvider>(), scope.get<AppInfoProvider>(), scope.get<Clock>(),
        analyticsHeaders(scope.get<AnalyticsIdentityService>(), scope.get<AnalyticsContextProvider>()));
}

std::unique_ptr<ResumeImportCoordinator> resumeImportCoordinator(Scope& scope)
{
    // Looked up once and captured below, so a later resume lookup goes straight to the repository
    // and not through the scope. Capturing this reference by reference binds to the repository
    // itself and stays valid after this function returns.
    ResumeRepository& resumes = scope.get<ResumeRepository>();
    // The import repository is created here and handed over as a unique_ptr, so the coordinator
    // owns it and it cannot be looked up in the scope. The other services passed here come from
    // the scope.
    return std::make_unique<ResumeImportCoordinator>(
        scope.get<ResumeImportAccountScopeProvider>(), scope.get<ResumeImportPendingStore>(),
        [&resumes](QString id) { return resumes.getResume(std::move(id)); },
        std::make_unique<ResumeImportRepositoryImpl>(scope.get<ResumeImportJobApi>()), scope.get<Clock>());
}

// One repository serves the interview service's parts; each user looks up only its part.
template<typename Part>
DependencyProvider interviewRepositoryAs()
{
    // The conversion to Part& compiles only while InterviewRepositoryImpl derives from Part, so a
    // part it stops implementing shows up as a build error. The entry lends a reference and
    // creates no repository of its own.
    return DependencyProvider::borrowed<Part>([](Scope& s) -> Part& { return s.get<InterviewRepositoryImpl>(); });
}

} // namespace

std::vector<DependencyProvider> providersRemote()
{
    using P = DependencyProvider;
    // Each entry stands after the entries of this list that its factory looks up; the coordinator,
    // for one, follows the resume repository, the account scope provider, the pending store and
    // the job API. Keep that order when adding a service. The vector is filled from an initializer
    // list, which copies its elements, so a provider has to stay copyable.
    return {
        // The toast host draws the concrete manager; everything else sees the interface.
        P::of<FlashNotificationManager>(
            [](Scope& s) { return std::make_unique<FlashNotificationManager>(s.get<Clock>()); }),
        P::borrowed<NotificationManager>(
            [](Scope& s) -> NotificationManager& { return s.get<FlashNotificationManager>(); }),
        P::of<PreferencesService>([](Scope& s) {
            // Brings the preference store and the credential store together; the two pending
            // stores and the auth and version repositories work through it, while services that
            // need only preferences take PreferenceStore directly.
            return std::make_unique<PreferencesService>(s.get<PreferenceStore>(), s.get<CredentialStore>());
        }),
        P::of<ResumeImportPendingStore>([](Scope& s) {
            return std::make_unique<PreferencesResumeImportPendingStore>(s.get<PreferencesService>());
        }),
        P::of<AnalyticsIdentityService>(
            [](Scope& s) { return std::make_unique<AnalyticsIdentityService>(s.get<PreferenceStore>()); }),
        P::of<AppDeviceInfoProvider>([](Scope&) { return std::make_unique<DefaultAppDeviceInfoProvider>(); }),
        P::of<AppInfoProvider>([](Scope&) { return std::make_unique<DefaultAppInfoProvider>(); }),
        P::of<AnalyticsContextProvider>([](Scope&) { return std::make_unique<AnalyticsContextProvider>(); }),
        P::of<AppAnalyticsService>([](Scope& s) {
            // Shares the identity and context objects with the request headers of the API client,
            // so events and service requests draw on the same anonymous id source.
            return std::make_unique<UmamiAppAnalyticsService>(
                s.get<AnalyticsIdentityService>(), s.get<AnalyticsContextProvider>(), s.get<AppDeviceInfoProvider>(),
                s.get<AppInfoProvider>(), UmamiAnalyticsConfig::fromSettings(s.get<BuildSettings>()), s.get<Clock>());
        }),
        P::of<BaseApiClient>(&apiClient),
        P::of<AuthApi>([](Scope& s) { return std::make_unique<AuthApiImpl>(s.get<BaseApiClient>()); }),
        P::of<PhoneAuthClient>([](Scope&) { return std::make_unique<NoopPhoneAuthClient>(); }),
        P::of<UserApi>([](Scope& s) { return std::make_unique<UserApiImpl>(s.get<BaseApiClient>()); }),
        P::of<AppUpdateApi>([](Scope& s) { return std::make_unique<AppUpdateApiImpl>(s.get<BaseApiClient>()); }),
        P::of<HtmlLoader>([](Scope&) { return std::make_unique<HtmlLoader>(); }),
        P::of<InterviewApi>([](Scope& s) {
            // The factory is the one ApiClientImpl gets, so replacing httpClients in
            // AppEnvironment reaches both.
            return std::make_unique<InterviewApiImpl>(s.get<BaseApiClient>(), s.get<HttpClientFactory>());
        }),
        P::of<ResumeImportJobApi>([](Scope& s) {
            return std::make_unique<ResumeImportJobApiImpl>(s.get<BaseApiClient>(), s.get<HttpClientFactory>());
        }),
        P::of<ResumeAnalysisApi>(
            [](Scope& s) { return std::make_unique<ResumeAnalysisApiImpl>(s.get<BaseApiClient>()); }),
        P::of<JdAnalysisApi>([](Scope& s) {
            return std::make_unique<JdAnalysisApiImpl>(s.get<BaseApiClient>(), s.get<HttpClientFactory>());
        }),
        P::of<VersionApi>([](Scope& s) {
            // Goes without the shared API client: it has its own address in the settings and takes
            // HTTP clients from the factory, so the client's analytics header provider plays no
            // part here.
            return std::make_unique<VersionApiImpl>(s.get<BuildSettings>().versionInfoUrl, s.get<HttpClientFactory>());
        }),
        P::of<AppSettingsProvider>(
            [](Scope& s) { return std::make_unique<AppSettingsProvider>(s.get<PreferenceStore>()); }),
        P::of<AuthRepository>([](Scope& s) {
            // This is the same client that AuthApi and the other API services are built on, so any
            // state the repository changes on it applies to their requests too.
            return std::make_unique<AuthRepositoryImpl>(s.get<AuthApi>(), s.get<PreferencesService>(),
                                                        s.get<BaseApiClient>(), s.get<AnalyticsIdentityService>(),
                                                        s.get<AppAnalyticsService>());
        }),
        P::of<CountryCodeRepository>([](Scope&) { return std::make_unique<LocalCountryCodeRepository>(); }),
        P::of<UserRepository>([](Scope& s) {
            return std::make_unique<UserRepositoryImpl>(s.get<UserApi>(), s.get<AnalyticsIdentityService>());
        }),
        P::of<InterviewRepositoryImpl>(
            [](Scope& s) { return std::make_unique<InterviewRepositoryImpl>(s.get<InterviewApi>(), s.get<Clock>()); }),
        interviewRepositoryAs<InterviewSessionRepository>(),
        interviewRepositoryAs<InterviewCatalogRepository>(),
        interviewRepositoryAs<ResumeRepository>(),
        interviewRepositoryAs<WrittenTestRepository>(),
        P::of<KnowledgeRepository>(
            [](Scope& s) { return std::make_unique<KnowledgeRepositoryImpl>(s.get<InterviewApi>()); }),
        P::of<ResumeAnalysisRepository>(
            [](Scope& s) { return std::make_unique<ResumeAnalysisRepositoryImpl>(s.get<ResumeAnalysisApi>()); }),
        P::of<ResumeAnalysisPendingCreateStore>([](Scope& s) {
            return std::make_unique<PreferencesResumeAnalysisPendingCreateStore>(s.get<PreferencesService>());
        }),
        P::of<JdAnalysisRepository>(
            [](Scope& s) { return std::make_unique<JdAnalysisRepositoryImpl>(s.get<JdAnalysisApi>()); }),
        P::of<InterviewPreferencesRepository>(
            [](Scope& s) { return std::make_unique<InterviewPreferencesRepository>(s.get<PreferenceStore>()); }),
        P::of<VersionRepository>([](Scope& s) {
            return std::make_unique<VersionRepositoryImpl>(s.get<VersionApi>(), s.get<PreferencesService>());
        }),
        P::of<AppUpdateRepository>([](Scope& s) {
            // A reference to the live provider, not a copy of its language, so the lambda below
            // sees later changes.
            const AppSettingsProvider& settings = s.get<AppSettingsProvider>();
            return std::make_unique<AppUpdateRepositoryImpl>(
                s.get<AppUpdateApi>(), s.get<AppInfoProvider>(), s.get<AnalyticsIdentityService>(), s.get<Clock>(),
                [&settings] {
                    // Evaluated at each call, with the system's UI languages and the app's
                    // language code as they are then, so switching the language needs no new
                    // repository.
                    return AppUpdateRepositoryImpl::systemLocaleTag(QLocale::system().uiLanguages(),
                                                                    settings.languageCode());
                });
        }),
        P::of<UserRatingRepository>([](Scope& s) {
            return std::make_unique<UserRatingRepository>(s.get<UserApi>(), s.get<PreferenceStore>());
        }),
        P::of<ResumeImportAccountScopeProvider>([](Scope& s) {
            // Needs both the analytics identity and the user repository, which is why it stands
            // this late in the list, just ahead of the coordinator that uses it.
            return std::make_unique<AnalyticsResumeImportAccountScopeProvider>(s.get<AnalyticsIdentityService>(),
                                                                               s.get<UserRepository>());
        }),
        P::of<ResumeImportCoordinator>(&resumeImportCoordinator),
        // Answers' mathematics, for every QML engine of the process.
        P::of<MathService>([](Scope&) { return std::make_unique<MathService>(); }),
    };
}

} // namespace vantoro
