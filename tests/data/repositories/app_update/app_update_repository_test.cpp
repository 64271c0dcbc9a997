/*
 * Drives the update repository and its API class against a scripted service, with a clock moved by
 * hand and preferences kept in memory. A test queues replies, calls check(), then looks at the
 * decision and at the requests the service recorded. A reply must be queued before the check that
 * uses it. Decisions are cached for their lifetime, so a test that wants another request forces
 * the check or moves the clock.
 */
#include "data/repositories/app_update/app_update_repository.h"
#include "data/services/analytics/analytics_identity_service.h"
#include "data/services/api/api_error.h"
#include "data/services/api/api_test_fixture.h"
#include "data/services/api/app_update_api_service.h"
#include "support/fake_update_routes.h"
#include "support/memory_preference_store.h"
#include "support/run_task.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::FakeUpdateRoutes;
using test::runTask;
using test::ServiceReply;

const std::string kPath = FakeUpdateRoutes::kCheckPath;

class AppUpdateRepositoryTest : public ::testing::Test {
protected:
    // With force set, the check goes to the service even while a cached decision is still fresh.
    Result<AppUpdateDecision> check(bool force = false) { return runTask(m_repository.checkForUpdate(force)); }

    // Wraps the data in the service's envelope; replies that must differ from it are queued
    // directly.
    void answer(Json data) { m_api.service.enqueue("POST", kPath, ServiceReply::envelope(std::move(data))); }

    // Members are built from top to bottom and later ones are given earlier ones, so the
    // repository comes last. Moving it up would hand it objects that are not yet built.
    test::ApiFixture m_api;
    test::MemoryPreferenceStore m_preferences;
    AnalyticsIdentityService m_identity{m_preferences};
    AppUpdateApiImpl m_updateApi{m_api.client};
    // The callback fixes the locale, so the request does not depend on the machine running the
    // test.
    AppUpdateRepositoryImpl m_repository{m_updateApi, m_api.appInfo, m_identity, m_api.clock,
                                         [] { return u"zh-Hans-CN"_qs; }};
};

TEST_F(AppUpdateRepositoryTest, RequestDescribesTheRunningBuildWithoutToken)
{
    answer({{"action", "none"}});
    ASSERT_TRUE(check().ok());

    // install_id_hash is expected to be the anonymous id as it stands. Asking for it after the
    // request must give the id that was sent, so this also shows that the id is kept.
    const auto sent = m_api.service.requests().all().at(0);
    const Json expected = {
        {"product", "interview"}, {"platform", "macos"},          {"channel", "mac_dmg"},
        {"version", "2.3.0"},     {"build", 57},                  {"app_id", "com.tervask.vantoro"},
        {"installer_store", ""},  {"locale", "zh-Hans-CN"},       {"install_id_hash", m_identity.getOrCreateAnonymousId().toStdString()},
    };
    EXPECT_EQ(sent.body, expected.dump()); // keys in this order, build as an integer
    EXPECT_FALSE(sent.header("authorization").has_value());
}

TEST(AppUpdateLocaleTest, TheSystemsPrimaryTagOrTheAppsLanguageWhenTheSystemNamesNone)
{
    struct Row {
        const char* name;
        QStringList system;
        QString expected;
    };
    // The first tag wins, as "de-AT" does over "de". An empty list or "C" names no language, so
    // the app's own "zh" is used.
    const Row rows[] = {
        {"the C locale, as under LANG=C or C.UTF-8", QLocale::c().uiLanguages(), u"zh"_qs},
        {"C spelled out", {u"C"_qs}, u"zh"_qs},
        {"none at all", {}, u"zh"_qs},
        {"a region", {u"de-AT"_qs, u"de"_qs}, u"de-AT"_qs},
        {"a script and region", {u"zh-Hans-CN"_qs, u"zh-CN"_qs}, u"zh-Hans-CN"_qs},
    };
    for (const Row& row : rows)
        EXPECT_EQ(AppUpdateRepositoryImpl::systemLocaleTag(row.system, u"zh"_qs), row.expected) << row.name;
}

TEST_F(AppUpdateRepositoryTest, DecisionIsReadLeniently)
{
    struct Case {
        Json data;
        AppUpdateAction action;
        qint64 ttl;
        QString primary;
        qint64 size;
    };
    // Lifetimes of 0, -5 or none become 3600 seconds, while 1 is kept. Fractions are cut: 90.7
    // gives 90, and 12.9 bytes give 12. Action names match by exact case, so "Force_Update" counts
    // as unsupported, and urls that are not an object leave the address empty.
    const Case cases[] = {
        {Json::object(), AppUpdateAction::unsupported, 3600, {}, 0},
        {{{"action", "force_update"}, {"cache_ttl_seconds", 0}, {"urls", {{"primary", "https://v/dl"}}}},
         AppUpdateAction::forceUpdate, 3600, u"https://v/dl"_qs, 0},
        {{{"action", "optional_update"}, {"cache_ttl_seconds", -5}, {"artifact", {{"size_bytes", 12.9}}}},
         AppUpdateAction::optionalUpdate, 3600, {}, 12},
        {{{"action", "Force_Update"}, {"cache_ttl_seconds", 1}, {"urls", "https://not-an-object"}},
         AppUpdateAction::unsupported, 1, {}, 0},
        {{{"action", "config_error"}, {"cache_ttl_seconds", 90.7}}, AppUpdateAction::configError, 90, {}, 0},
        {{{"action", nullptr}, {"target_release", {{"version", "3.0.0"}, {"build", 70}}}},
         AppUpdateAction::unsupported, 3600, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.dump());
        answer(c.data);
        // Forced, because the decision cached by the row before could answer otherwise.
        const auto decision = check(true);
        ASSERT_TRUE(decision.ok()) << decision.failure()->toString().toStdString();
        EXPECT_EQ(decision.value().action, c.action);
        EXPECT_EQ(decision.value().cacheTtlSeconds, c.ttl);
        EXPECT_EQ(decision.value().primaryUrl, c.primary);
        EXPECT_EQ(decision.value().sizeBytes, c.size);
    }
}

TEST_F(AppUpdateRepositoryTest, MembersOfTheWrongKindMakeTheReplyUnreadable)
{
    // Leniency ends at these values of the wrong type: the text "60" is not read as a number. A
    // null action or a text for urls passes in the test above, but a number as the primary address
    // fails the whole reply.
    for (const Json& data : {Json{{"action", 5}}, Json{{"cache_ttl_seconds", "60"}}, Json{{"schema_version", "2"}},
                             Json{{"urls", {{"primary", 1}}}}, Json::array()}) {
        answer(data);
        EXPECT_TRUE(check(true).error()) << data.dump();
    }
    // The envelope itself is incomplete here: it has a code but no data.
    m_api.service.enqueue("POST", kPath, ServiceReply{.body = R"({"code":0})"});
    EXPECT_TRUE(check(true).error());
}

TEST_F(AppUpdateRepositoryTest, CachedDecisionServesUntilItsLifetimeEnds)
{
    // Both replies are queued at the start, so a request sent too early would bring "none" and
    // fail the checks before the deadline.
    answer({{"action", "optional_update"}, {"cache_ttl_seconds", 60}});
    answer({{"action", "none"}, {"cache_ttl_seconds", 60}});
    EXPECT_EQ(check().value().action, AppUpdateAction::optionalUpdate);

    // 60 seconds are 60000 ms, so at 59999 ms the decision still has 1 ms to live.
    m_api.clock.advance(59999ms);
    EXPECT_EQ(check().value().action, AppUpdateAction::optionalUpdate);
    EXPECT_EQ(m_api.service.requests().size(), 1U);

    m_api.clock.advance(1ms); // exactly fetch time + lifetime: stale
    EXPECT_EQ(check().value().action, AppUpdateAction::none);
    EXPECT_EQ(m_api.service.requests().size(), 2U);
}

TEST_F(AppUpdateRepositoryTest, FailedForcedCheckKeepsTheOldDecision)
{
    // No lifetime is given, so the default of 3600 seconds applies. The test does not move the
    // clock, so the decision stays fresh to the end.
    answer({{"action", "optional_update"}});
    ASSERT_TRUE(check().ok());
    m_api.service.enqueue("POST", kPath, ServiceReply{.status = 500, .body = "down"});

    const auto forced = check(true);
    const auto* api = dynamic_cast<const ApiError*>(forced.failure().get());
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->httpStatusCode(), 500);
    // Served from the cache: the count stays at the two requests sent by the first and the forced
    // check.
    EXPECT_EQ(check().value().action, AppUpdateAction::optionalUpdate);
    EXPECT_EQ(m_api.service.requests().size(), 2U);
}

TEST_F(AppUpdateRepositoryTest, UnreadableAppInformationSendsNothing)
{
    // The request describes the running build, so without app information the check fails before
    // it reaches the service.
    m_api.appInfo.valid = false;
    EXPECT_TRUE(check().error());
    EXPECT_TRUE(runTask(m_repository.getCurrentAppInfo()).error());
    EXPECT_EQ(m_api.service.requests().size(), 0U);
}

TEST_F(AppUpdateRepositoryTest, CannedRoutesAnswerWhatTheDialogShows)
{
    // Fields left out here keep their defaults, so the download page and message body are compared
    // with routes itself.
    const FakeUpdateRoutes routes{.action = u"force_update"_qs, .messageTitle = u"Update required"_qs};
    routes.installCheckOn(m_api.service);
    const auto decision = check();
    ASSERT_TRUE(decision.ok()) << decision.failure()->toString().toStdString();
    EXPECT_EQ(decision.value().action, AppUpdateAction::forceUpdate);
    EXPECT_EQ(decision.value().current, (AppVersionRef{.version = u"2.3.0"_qs, .build = 57}));
    EXPECT_EQ(decision.value().target, (AppVersionRef{.version = u"2.4.0"_qs, .build = 64}));
    EXPECT_EQ(decision.value().primaryUrl, routes.downloadPage);
    EXPECT_EQ(decision.value().messageTitle, u"Update required"_qs);
    EXPECT_EQ(decision.value().messageBody, routes.messageBody);
    EXPECT_EQ(decision.value().sizeBytes, 84'000'000);
}

TEST(AppUpdateActionTest, TextFormNamesTheValue)
{
    // The text carries the type name as well as the value.
    EXPECT_EQ(describe(AppUpdateAction::optionalUpdate), u"AppUpdateAction.optionalUpdate"_qs);
    EXPECT_EQ(describe(AppUpdateAction::unsupported), u"AppUpdateAction.unsupported"_qs);
}

} // namespace
} // namespace vantoro
