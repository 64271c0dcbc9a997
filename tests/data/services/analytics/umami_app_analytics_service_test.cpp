/*
 * Checks the analytics events that leave the service over HTTP: their JSON, the screen and
 * identity they carry, and when sending counts as accepted. The fixture wires the service to a
 * fake collector, an in-memory store, a fixed UUID and a virtual clock. A test starts a tracking
 * call, runs the returned task, and reads the request back from the collector; the result is true
 * for a 2xx answer and false otherwise. Expected data is written as JSON fragments and mostly
 * compared as dumped text, so the order of members counts as well.
 */
#include "config/build_settings.h"
#include "data/services/analytics/analytics_context_provider.h"
#include "data/services/analytics/analytics_identity_service.h"
#include "data/services/analytics/default_app_device_info_provider.h"
#include "data/services/analytics/umami_app_analytics_service.h"
#include "data/services/app_info/app_info_from_package_info.h"
#include "data/services/app_info/app_info_provider.h"
#include "data/services/printers.h"
#include "support/fake_service.h"
#include "support/memory_preference_store.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

const QUuid kUuid(u"6f1c2a54-0d1e-4c3b-9a7d-2b8e5f4c1a90"_qs);
// Must stay the text of kUuid with the anon_ prefix, since the fixture's identity service builds
// its id from that UUID.
const std::string kAnonymousId = "anon_6f1c2a54-0d1e-4c3b-9a7d-2b8e5f4c1a90";
// Members without braces or outer commas, to be spliced into the expected data; the joining commas
// are written at each place of use.
constexpr auto kAppVersionFacts
    = R"("app_version":"2.3.0","build_number":"57","app_platform":"macos","os_name":"macos")";

class ScriptedAppInfoProvider final : public AppInfoProvider {
public:
    Result<AppInfoSnapshot> info = appInfoFromPackageInfo({u"2.3.0"_qs, u"57"_qs, u"com.tervask.vantoro"_qs});

    // A copy: QCoro 0.8 moves from an lvalue that is co_returned.
    QCoro::Task<Result<AppInfoSnapshot>> getAppInfo() override { co_return Result<AppInfoSnapshot>(info); }
};

UmamiAnalyticsConfig configFor(const QUrl& collector)
{
    BuildSettings settings = BuildSettings::defaults();
    settings.analyticsCollectorUrl = collector;
    settings.analyticsHostname = u"www.vantoro.test"_qs;
    settings.analyticsWebsiteId = u"0e2b7c1a-5d3f-4a8e-b6c9-7f1d2e3a4b5c"_qs;
    return UmamiAnalyticsConfig::fromSettings(settings);
}

test::ServiceReply reply(int status, test::WireHeaders headers = {}, std::string body = {})
{
    test::ServiceReply scripted;
    scripted.status = status;
    scripted.headers = std::move(headers);
    scripted.body = std::move(body);
    return scripted;
}

// `data` of an event as written between the braces, with `$ANON` for the anonymous id.
Json data(const std::string& members)
{
    std::string text = "{" + members + "}";
    // The inserted id contains no $ANON, so the search ends. Parsing also evens out the line
    // breaks and spaces of the literals, which would otherwise show up when dumps are compared.
    for (auto at = text.find("$ANON"); at != std::string::npos; at = text.find("$ANON"))
        text.replace(at, 5, kAnonymousId);
    return Json::parse(text);
}

class UmamiAppAnalyticsServiceTest : public ::testing::Test {
protected:
    // Sends through the service and yields the event as the collector received it.
    Json received(QCoro::Task<bool> sending)
    {
        // Counting from here lets one test send several events and still tell which request
        // belongs to this one.
        const std::size_t before = m_collector.requests().size();
        EXPECT_TRUE(test::runTask(std::move(sending)));
        const auto requests = m_collector.requests().all();
        if (requests.size() != before + 1) {
            // ASSERT macros need a function returning void, so the failure is added by hand and a
            // null value returned instead of reading a request that may not exist.
            ADD_FAILURE() << "the collector received " << requests.size() - before << " requests";
            return Json();
        }
        return Json::parse(requests.back().body);
    }

    // Declaration order matters: the service comes last because its initializer uses the members
    // above and asks the collector for its address. Members are destroyed in reverse, so it also
    // goes before the things it works with.
    test::FakeCollector m_collector;
    test::MemoryPreferenceStore m_store;
    AnalyticsIdentityService m_identity{m_store, [] { return kUuid; }};
    AnalyticsContextProvider m_context;
    DefaultAppDeviceInfoProvider m_deviceInfo;
    ScriptedAppInfoProvider m_appInfo;
    test::VirtualClock m_clock;
    UmamiAppAnalyticsService m_service{m_identity, m_context, m_deviceInfo, m_appInfo, configFor(m_collector.baseUrl()),
                                       m_clock};
};

TEST_F(UmamiAppAnalyticsServiceTest, PostsOneJsonEventToTheSharePath)
{
    ASSERT_TRUE(test::runTask(m_service.track(u"resume_analysis_action"_qs, {{u"step"_qs, u"upload"_qs}})));

    const auto requests = m_collector.requests().all();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/api/share");
    EXPECT_EQ(requests[0].header("content-type"), "application/json");
    const Json expected
        = Json::parse(R"({"type": "event", "payload": {
        "website": "0e2b7c1a-5d3f-4a8e-b6c9-7f1d2e3a4b5c",
        "hostname": "www.vantoro.test",
        "url": "/app/unknown",
        "name": "resume_analysis_action",
        "id": ")" + kAnonymousId
                      + R"(",
        "data": )"
                      + data(R"("schema_version":"app_v1","event_name":"resume_analysis_action","event_origin":"app",
            "anonymous_id":"$ANON","auth_state":"anonymous","screen":"unknown",)"
                             + std::string(kAppVersionFacts) + R"(,"step":"upload")")
                            .dump()
                      + "}}");
    // ordered_json keeps members as they were parsed, so equal dumps mean equal order too.
    EXPECT_EQ(Json::parse(requests[0].body).dump(), expected.dump());
}

TEST_F(UmamiAppAnalyticsServiceTest, IdentityFollowsSignInAndSignOut)
{
    struct Case {
        const char* name;
        std::function<void(AnalyticsIdentityService&)> before;
        std::string id;
        std::string identityData;
    };
    const std::string rotated = "anon_" + kUuid.toString(QUuid::WithoutBraces).toStdString();
    // The cases run in order on one identity service, so signed out follows signed in. The
    // fixture's generator returns the same UUID each time, which is why the anonymous id after
    // logout reads the same as before.
    const std::vector<Case> cases{
        {"never signed in", [](auto&) {}, kAnonymousId, R"("anonymous_id":"$ANON","auth_state":"anonymous")"},
        {"signed in", [](auto& ids) { ids.setAnalyticsDistinctId(u" user-42 "_qs); }, "user-42",
         R"("anonymous_id":"$ANON","auth_state":"authenticated","analytics_distinct_id":"user-42")"},
        {"signed out", [](auto& ids) { ids.resetForLogout(); }, kAnonymousId,
         R"("anonymous_id":"$ANON","auth_state":"anonymous")"},
    };
    m_context.enterScreen(u"home"_qs);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before(m_identity);

        Json event = received(m_service.track(u"opened"_qs, {}));

        EXPECT_EQ(event["payload"]["id"], c.id);
        EXPECT_EQ(event["payload"]["data"].dump(),
                  data(R"("schema_version":"app_v1","event_name":"opened","event_origin":"app",)" + c.identityData
                       + R"(,"screen":"home",)" + kAppVersionFacts)
                      .dump());
    }
}

TEST_F(UmamiAppAnalyticsServiceTest, EventScreenComesFromThePropertyThenTheContext)
{
    struct Case {
        std::optional<QString> contextScreen;
        QVariant screenProperty;
        std::string url;
        Json dataScreen; // null: left out
    };
    // A text property beats the context in both address and data. The number 5 doesn't count as a
    // screen for the address, which falls back to home, while the data still carries 5.
    const std::vector<Case> cases{
        {std::nullopt, {}, "/app/unknown", "unknown"},
        {u"home"_qs, {}, "/app/home", "home"},
        {u"home"_qs, u"settings"_qs, "/app/settings", "settings"},
        // The caller's empty screen takes the place of the event's and is then cleaned away.
        {u"home"_qs, u""_qs, "/app/home", nullptr},
        {u"home"_qs, 5, "/app/home", 5},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A fresh context per case, because a row without a context screen needs one where no
        // screen was entered.
        AnalyticsContextProvider screens;
        if (c.contextScreen)
            screens.enterScreen(*c.contextScreen);
        UmamiAppAnalyticsService tracker(m_identity, screens, m_deviceInfo, m_appInfo, configFor(m_collector.baseUrl()),
                                         m_clock);
        AnalyticsProperties properties;
        // An invalid QVariant stands for a caller that gives no screen property, which differs
        // from giving an empty one.
        if (c.screenProperty.isValid())
            properties.set(u"screen"_qs, c.screenProperty);

        Json event = received(tracker.track(u"opened"_qs, properties));

        EXPECT_EQ(event["payload"]["url"], c.url);
        // Reading a missing member of a non-const Json yields null, which is how a left-out screen
        // matches the nullptr in the table.
        EXPECT_EQ(event["payload"]["data"]["screen"], c.dataScreen);
    }
}

TEST_F(UmamiAppAnalyticsServiceTest, TypedEventsCarryTheirOwnProperties)
{
    struct Case {
        const char* name;
        std::function<QCoro::Task<bool>(AppAnalyticsService&)> send;
        std::string url;
        std::string ownData;
    };
    // The sign-in events report sign_in in address and data although no screen was entered in the
    // context. A previous screen or result that isn't given is left out of the data, not sent as
    // null.
    const std::vector<Case> cases{
        {"screen_viewed", [](auto& s) { return s.trackScreenViewed(std::nullopt, u"home"_qs); }, "/app/home",
         R"("screen":"home",)" + std::string(kAppVersionFacts)},
        {"screen_viewed", [](auto& s) { return s.trackScreenViewed(u"landing"_qs, u"home"_qs); }, "/app/home",
         R"("screen":"home",)" + std::string(kAppVersionFacts) + R"(,"previous_screen":"landing")"},
        {"auth_action", [](auto& s) { return s.trackAuthAction(u"request_code"_qs); }, "/app/sign_in",
         R"("screen":"sign_in","screen_ui_component":"sign_in_form",)" + std::string(kAppVersionFacts)
             + R"(,"auth_method":"sms","action":"request_code")"},
        {"auth_action", [](auto& s) { return s.trackAuthAction(u"verify_code"_qs, u"failed"_qs); }, "/app/sign_in",
         R"("screen":"sign_in","screen_ui_component":"sign_in_form",)" + std::string(kAppVersionFacts)
             + R"(,"auth_method":"sms","action":"verify_code","result":"failed")"},
        {"interview_action",
         [](auto& s) {
             // The caller's result property and the result argument meet here: caller wins over
             // ok.
             return s.trackInterviewAction(u"start"_qs, u"mock"_qs, {{u"result"_qs, u"caller"_qs}, {u"round"_qs, 2}},
                                           u"ok"_qs);
         },
         "/app/unknown",
         R"("screen":"unknown",)" + std::string(kAppVersionFacts)
             + R"(,"action":"start","interview_mode":"mock","result":"caller","round":2)"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownData);
        Json event = received(c.send(m_service));

        EXPECT_EQ(event["payload"]["name"], c.name);
        EXPECT_EQ(event["payload"]["url"], c.url);
        EXPECT_EQ(event["payload"]["data"].dump(),
                  data(R"("schema_version":"app_v1","event_name":")" + std::string(c.name)
                       + R"(","event_origin":"app","anonymous_id":"$ANON","auth_state":"anonymous",)" + c.ownData)
                      .dump());
    }
}

TEST_F(UmamiAppAnalyticsServiceTest, EventGoesOutWithoutVersionFactsWhenTheyAreMissing)
{
    // The build number 57a costs the event all four version facts, app_version 2.3.0 and the
    // platform names included, but not its delivery.
    m_appInfo.info = appInfoFromPackageInfo({u"2.3.0"_qs, u"57a"_qs, u"com.tervask.vantoro"_qs});

    Json event = received(m_service.track(u"opened"_qs, {}));

    EXPECT_EQ(event["payload"]["data"].dump(),
              data(R"("schema_version":"app_v1","event_name":"opened","event_origin":"app",
                      "anonymous_id":"$ANON","auth_state":"anonymous","screen":"unknown")")
                  .dump());
}

TEST_F(UmamiAppAnalyticsServiceTest, OnlyA2xxAnswerCountsAsAccepted)
{
    struct Case {
        test::ServiceReply reply;
        bool accepted;
    };
    // 299 and 300 mark the upper edge of the accepted range; the 200 row carries a body and the
    // 204 row none, which makes no difference.
    const std::vector<Case> cases{
        {reply(204), true},
        {reply(200, {}, R"({"ok":true})"), true},
        {reply(299), true},
        // Followed, it would reach the standing 204 answer.
        {reply(301, {{"Location", "/api/share"}}), false},
        {reply(300), false},
        {reply(404), false},
        {reply(500, {}, R"({"error":"down"})"), false},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.status);
        const std::size_t before = m_collector.requests().size();
        m_collector.enqueue("POST", "/api/share", c.reply);

        EXPECT_EQ(test::runTask(m_service.track(u"opened"_qs, {})), c.accepted);
        // A followed redirect or a retry after a failure would show up as a second request.
        EXPECT_EQ(m_collector.requests().size(), before + 1);
    }
}

TEST_F(UmamiAppAnalyticsServiceTest, NoAnswerWithinThreeSecondsIsNotAccepted)
{
    test::ServiceReply held = reply(204);
    held.holdBeforeAnswering = true;
    m_collector.enqueue("POST", "/api/share", held);

    auto sending = m_service.track(u"opened"_qs, {});
    // Without this wait the clock might move before the request is out, and the deadline would not
    // be measured on an answer being held back.
    ASSERT_TRUE(m_collector.requests().waitFor(1));
    // 2999 ms leaves the task pending and one more completes it at 3000 ms, with the answer still
    // held.
    m_clock.advance(2999ms);
    EXPECT_FALSE(sending.isReady());
    m_clock.advance(1ms);

    ASSERT_TRUE(sending.isReady());
    EXPECT_FALSE(test::runTask(std::move(sending)));
    m_collector.release();
}

TEST_F(UmamiAppAnalyticsServiceTest, EventsOnTheirWayEndUnacceptedWhenTheServiceGoes)
{
    test::ServiceReply held = reply(204);
    held.holdBeforeAnswering = true;
    m_collector.enqueue("POST", "/api/share", held);
    // A service of its own, since the fixture's can't be destroyed in the middle of a test.
    auto tracker = std::make_unique<UmamiAppAnalyticsService>(m_identity, m_context, m_deviceInfo, m_appInfo,
                                                              configFor(m_collector.baseUrl()), m_clock);

    auto sending = tracker->track(u"opened"_qs, {});
    ASSERT_TRUE(m_collector.requests().waitFor(1));
    // Destroying the service has to finish the pending task at once with false; left pending, its
    // awaiter would have nothing to resume it.
    tracker.reset();

    ASSERT_TRUE(sending.isReady());
    EXPECT_FALSE(test::runTask(std::move(sending)));
    m_collector.release();
}

TEST_F(UmamiAppAnalyticsServiceTest, UnreachableCollectorIsNotAccepted)
{
    // The address outlives a collector that has already been destroyed, so it is well formed but
    // nobody answers there any more.
    QUrl closed;
    {
        const test::FakeCollector gone;
        closed = gone.baseUrl();
    }
    UmamiAppAnalyticsService tracker(m_identity, m_context, m_deviceInfo, m_appInfo, configFor(closed), m_clock);

    EXPECT_FALSE(test::runTask(tracker.track(u"opened"_qs, {})));
}

TEST_F(UmamiAppAnalyticsServiceTest, DisabledConfigurationSendsNothing)
{
    UmamiAnalyticsConfig disabled = configFor(m_collector.baseUrl());
    disabled.enabled = false;
    UmamiAppAnalyticsService silent(m_identity, m_context, m_deviceInfo, m_appInfo, disabled, m_clock);

    EXPECT_FALSE(test::runTask(silent.track(u"silent"_qs, {})));
    // Whatever the disabled service might have sent would arrive before this one.
    ASSERT_TRUE(test::runTask(m_service.track(u"heard"_qs, {})));

    const auto requests = m_collector.requests().all();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(Json::parse(requests[0].body)["payload"]["name"], "heard");
}

TEST(UmamiAnalyticsConfigTest, SharePathOnTheCollectorAndScreenAddresses)
{
    BuildSettings settings = BuildSettings::defaults();
    // Scheme, host and port 8443 go into the endpoint; the path /base/, the query and the fragment
    // give way to /api/share.
    settings.analyticsCollectorUrl = QUrl(u"https://stats.example.com:8443/base/?x=1#top"_qs);

    UmamiAnalyticsConfig config = UmamiAnalyticsConfig::fromSettings(settings);

    EXPECT_TRUE(config.enabled);
    EXPECT_EQ(config.endpoint, QUrl(u"https://stats.example.com:8443/api/share"_qs));
    EXPECT_EQ(config.website, settings.analyticsWebsiteId);
    EXPECT_EQ(config.hostname, settings.analyticsHostname);
    EXPECT_EQ(config.eventUrl(u"home"_qs), u"/app/home"_qs);
    // A prefix ending in a slash must not double it in the address.
    config.pathPrefix = u"/app/"_qs;
    EXPECT_EQ(config.eventUrl(u"home"_qs), u"/app/home"_qs);
}

} // namespace
} // namespace vantoro
