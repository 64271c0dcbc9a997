/*
 * Builds the program's dependency scope over a test environment and checks which entries come into
 * being, and when. Providers from the environment are joined with the remote ones, and a scope
 * made from them creates entries on lookup. The first test compares the names created by a single
 * lookup, the second makes the whole set in one scope, and the last signs in against a fake
 * service and inspects the headers of the request that follows.
 */
#include "data/repositories/app_update/app_update_repository.h"
#include "data/repositories/auth/auth_repository.h"
#include "data/repositories/auth/country_code_repository.h"
#include "data/repositories/interview/interview_catalog_repository.h"
#include "data/repositories/interview/interview_preferences_repository.h"
#include "data/repositories/interview/interview_session_repository.h"
#include "data/repositories/jd_analysis/jd_analysis_repository.h"
#include "data/repositories/knowledge/knowledge_repository.h"
#include "data/repositories/resume/resume_repository.h"
#include "data/repositories/resume_analysis/resume_analysis_pending_create_store.h"
#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "data/repositories/user/user_rating_repository.h"
#include "data/repositories/user/user_repository.h"
#include "data/repositories/version/version_repository.h"
#include "data/repositories/written_test/written_test_repository.h"
#include "data/services/api/base_api_client.h"
#include "data/services/app_settings/app_settings_provider.h"
#include "data/services/local/html_loader.h"
#include "main/dependencies.h"
#include "platform/auth/phone_auth_client.h"
#include "support/fake_account_routes.h"
#include "support/fake_service.h"
#include "support/run_task.h"
#include "support/test_app_environment.h"
#include "utils/notification/flash_notification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vantoro {
namespace {

// Takes the environment by value and uses it up, so the caller has to move it in and cannot build
// a second scope from it. The environment's providers come first, since the remote ones are made
// from them.
std::vector<DependencyProvider> scopeOf(AppEnvironment environment)
{
    std::vector<DependencyProvider> providers = std::move(environment).takeProviders();
    std::ranges::move(providersRemote(), std::back_inserter(providers));
    return providers;
}

std::vector<DependencyProvider> scopeOn(const QUrl& serviceUrl)
{
    // The test environment is a temporary that is gone after this statement. Its environment part
    // has been moved out by then, and the returned providers carry what they need. A test that
    // needs the rest of it has to keep it in a variable and call scopeOf.
    return scopeOf(std::move(test::TestAppEnvironment(serviceUrl).environment));
}

// Works on its own copy, so the shared list of service client names keeps its order.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Everything the service client is made from.
const QStringList kServiceClient{
    u"AnalyticsContextProvider"_qs,
    u"AnalyticsIdentityService"_qs,
    u"AppDeviceInfoProvider"_qs,
    u"AppInfoProvider"_qs,
    u"BaseApiClient"_qs,
    u"BuildSettings"_qs,
    u"Clock"_qs,
    u"HttpClientFactory"_qs,
    u"PreferenceStore"_qs,
};

TEST(DependenciesTest, LookingUpAnEntryMakesExactlyTheEntriesItsFactoryReads)
{
    // The list of names is the complete set, not a minimum: an entry that a factory starts to
    // read, or no longer reads, makes its case fail.
    struct Case {
        const char* name;
        std::function<void(DependencyScope&)> lookUp;
        QStringList made;
    };
    // Toasts show that looking up an interface also records the entry that implements it. Country
    // codes stand alone. The version lookup reaches HttpClientFactory without BaseApiClient, so it
    // must not bring in the analytics entries that the other remote repositories share through the
    // service client.
    const std::vector<Case> cases{
        {"toasts",
         [](DependencyScope& s) { static_cast<void>(s.get<NotificationManager>()); },
         {u"Clock"_qs, u"FlashNotificationManager"_qs, u"NotificationManager"_qs}},
        {"settings",
         [](DependencyScope& s) { static_cast<void>(s.get<AppSettingsProvider>()); },
         {u"AppSettingsProvider"_qs, u"PreferenceStore"_qs}},
        {"profile", [](DependencyScope& s) { static_cast<void>(s.get<UserRepository>()); },
         kServiceClient + QStringList{u"UserApi"_qs, u"UserRepository"_qs}},
        {"sign-in", [](DependencyScope& s) { static_cast<void>(s.get<AuthRepository>()); },
         kServiceClient
             + QStringList{u"AppAnalyticsService"_qs, u"AuthApi"_qs, u"AuthRepository"_qs, u"CredentialStore"_qs,
                           u"PreferencesService"_qs}},
        {"country codes",
         [](DependencyScope& s) { static_cast<void>(s.get<CountryCodeRepository>()); },
         {u"CountryCodeRepository"_qs}},
        {"resume analysis", [](DependencyScope& s) { static_cast<void>(s.get<ResumeAnalysisRepository>()); },
         kServiceClient + QStringList{u"ResumeAnalysisApi"_qs, u"ResumeAnalysisRepository"_qs}},
        {"pending analysis starts",
         [](DependencyScope& s) { static_cast<void>(s.get<ResumeAnalysisPendingCreateStore>()); },
         {u"CredentialStore"_qs, u"PreferenceStore"_qs, u"PreferencesService"_qs,
          u"ResumeAnalysisPendingCreateStore"_qs}},
        {"version",
         [](DependencyScope& s) { static_cast<void>(s.get<VersionRepository>()); },
         {u"BuildSettings"_qs, u"CredentialStore"_qs, u"HttpClientFactory"_qs, u"PreferenceStore"_qs,
          u"PreferencesService"_qs, u"VersionApi"_qs, u"VersionRepository"_qs}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // A new scope for each case, because created entries stay listed; in a shared one the
        // second case would also report the names from the first. No server is started for this
        // address, so making the entries must not depend on an answer.
        DependencyScope scope(scopeOn(QUrl(u"http://127.0.0.1:9"_qs)));
        item.lookUp(scope);
        // Both sides are sorted, so the order in which a factory reads its entries does not
        // matter.
        EXPECT_EQ(sorted(scope.createdNames()), sorted(item.made));
    }
}

// Looks the entries up from left to right, as the comma fold guarantees, and then checks that the
// scope reports each one as created.
template<typename... Entries>
void lookUpAll(DependencyScope& scope)
{
    (static_cast<void>(scope.get<Entries>()), ...);
    EXPECT_TRUE((scope.isCreated<Entries>() && ...));
}

TEST(DependenciesTest, EveryEntryCanBeMadeFromTheOnesBeforeIt)
{
    DependencyScope scope(scopeOn(QUrl(u"http://127.0.0.1:9"_qs)));
    // The repositories come first and the simpler entries last, so the early lookups have to make
    // their dependencies themselves. A factory that asks for an entry it cannot reach shows up
    // here, whatever the program happens to look up first.
    lookUpAll<UserRatingRepository, AppUpdateRepository, VersionRepository, InterviewPreferencesRepository,
              JdAnalysisRepository, ResumeAnalysisRepository, ResumeAnalysisPendingCreateStore,
              InterviewSessionRepository, InterviewCatalogRepository, ResumeRepository, WrittenTestRepository,
              KnowledgeRepository, UserRepository, CountryCodeRepository, AuthRepository, AppSettingsProvider,
              HtmlLoader, PhoneAuthClient, NotificationManager>(scope);
}

TEST(DependenciesTest, ServiceRequestsCarryTheSessionAndTheAnalyticsIdentity)
{
    test::FakeService service;
    // Provides the phone number, the code and the token, so the test and the routes agree on them.
    const test::FakeAccountRoutes account;
    account.installOn(service);
    // Kept in a variable to the end of the test, although its environment part is moved into the
    // scope on the next line.
    test::TestAppEnvironment test(service.baseUrl());
    DependencyScope scope(scopeOf(std::move(test.environment)));

    AuthRepository& auth = scope.get<AuthRepository>();
    // Has to come before the profile request: the sign-in yields the token that the authorization
    // header is checked for below. Both repositories come from one scope and so share a session.
    ASSERT_TRUE(test::runTask(auth.smsLogin(account.phone, account.validCode)).ok());
    const auto profile = test::runTask(scope.get<UserRepository>().getUserProfile());
    ASSERT_TRUE(profile.ok()) << profile.error()->error->toString().toStdString();

    const std::vector<test::RecordedRequest> requests = service.requests().all();
    // The sign-in requests are recorded as well, so the profile request is searched for by its
    // path and not by its position.
    const auto request = std::ranges::find(requests, "/api/user/profile", &test::RecordedRequest::path);
    // Stops the test if there was no such request, because the checks below dereference the
    // iterator.
    ASSERT_NE(request, requests.end());
    EXPECT_EQ(request->header("authorization"), "Bearer " + account.token.toStdString());
    // The identifier is generated, so just its prefix is compared; an absent header counts as
    // empty text and fails the check.
    EXPECT_TRUE(request->header("x-analytics-anonymous-id").value_or("").starts_with("anon_"));
    EXPECT_EQ(request->header("x-analytics-trigger-source"), "app");
}

} // namespace
} // namespace vantoro
