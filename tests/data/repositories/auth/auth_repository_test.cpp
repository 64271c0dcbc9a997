/*
 * Checks the sign-in repository over the fake account routes: loading the stored token, signing
 * in, logging out and reacting to a 401. A test builds an AccountFixture, runs the repository's
 * coroutines to their end with runTask, and compares the result with what the credential store,
 * the fake service and the analytics recorder saw. Where timing matters, a gate holds a credential
 * read or removal, the state in between is checked, and completing the gate lets the work go on.
 * ExpiryFixture adds the toast queue and the login navigation and puts what happens into one event
 * list, so that the order of steps can be compared.
 */
#include "account_fixture.h"
#include "data/services/api/api_error.h"
#include "support/printers.h"
#include "utils/notification/flash_notification.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::AccountFixture;
using test::FakeAccountRoutes;
using test::runTask;
using test::ServiceReply;

const QString kPhone = u"+8613800000000"_qs;
// Taken from the repository's own constant, so a reworded message does not break the toast check.
const QString kExpired = QString::fromUtf16(AuthRepositoryImpl::kSessionExpiredMessage);

// Asking twice tells a remembered answer from a fresh one: one read after both calls means the
// first answer was kept. "No token" is such an answer too, so that row also stays at one read.
TEST(AuthRepositoryLoadTest, TheStoredTokenIsReadOnceAndThenAnsweredFromMemory)
{
    struct Row {
        const char* name;
        // Absent and empty differ here: nullopt leaves the key out of the store, while an empty
        // string is stored and counts as signed in.
        std::optional<QString> stored;
        bool unreadable;
        bool expected;
        // The fixture's store counts a read before it asks the memory store, so reads that fail
        // are counted as well.
        int readsAfterTwoCalls;
    };
    const Row rows[] = {
        {"no token", std::nullopt, false, false, 1},
        {"a token", u"tok"_qs, false, true, 1},
        {"an empty token still counts", u""_qs, false, true, 1},
        // Nothing is cached, so the next question reads again.
        {"unreadable store", u"tok"_qs, true, false, 2},
    };
    for (const Row& row : rows) {
        AccountFixture f;
        if (row.stored)
            f.storeToken(*row.stored);
        // Set after the token is stored, so the "unreadable store" row holds a real token and its
        // false answer comes from the failed read.
        f.credentials.memory.setUnavailable(row.unreadable);

        EXPECT_EQ(runTask(f.auth.isAuthenticated()), row.expected) << row.name;
        EXPECT_EQ(runTask(f.auth.isAuthenticated()), row.expected) << row.name;
        EXPECT_EQ(f.credentials.reads, row.readsAfterTwoCalls) << row.name;
        // Finding a stored token is not a sign-in, so no change is announced even when the answer
        // is true.
        EXPECT_EQ(f.authChanged.count(), 0) << row.name;
    }
}

// Two API requests and one signed-in question wait for the same held read. A request that did not
// wait would go out without its authorization header.
TEST(AuthRepositoryLoadTest, AnEarlyRequestWaitsForTheStoredTokenAndKeepsIt)
{
    AccountFixture f;
    f.storeToken(f.routes.token);
    // The gate has to exist before the first call, because a read that finds none goes straight
    // through.
    f.credentials.readGate.emplace();

    // Nothing asked for the signed-in state before these requests.
    auto profile = f.userApi.getProfile();
    auto feedback = f.userApi.sendFeedback(u"Great app"_qs);
    auto signedIn = f.auth.isAuthenticated();
    // Gives a request that failed to wait the chance to reach the service, so that the zero below
    // proves something.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.api.service.requests().size(), 0U);

    // The suspended read waits on its own copy of this completer, and completing the one here
    // releases it.
    f.credentials.readGate->complete(true);
    EXPECT_TRUE(runTask(std::move(profile)).ok());
    EXPECT_TRUE(runTask(std::move(feedback)).ok());
    EXPECT_TRUE(runTask(std::move(signedIn)));

    EXPECT_EQ(f.credentials.reads, 1);
    EXPECT_EQ(f.authorizationOf(0), "Bearer fake-session-token");
    EXPECT_EQ(f.authorizationOf(1), "Bearer fake-session-token");
    // Loading leaves the stored token in place; the early requests must neither clear nor replace
    // it.
    EXPECT_EQ(f.storedToken(), f.routes.token);
}

// The held read took its value from the still empty store before it stopped at the gate. Released
// after the sign-in, it comes back with "no token", and that late answer must not replace the
// token now in memory.
TEST(AuthRepositoryLoadTest, AReadOvertakenBySignInDoesNotUndoIt)
{
    AccountFixture f;
    f.credentials.readGate.emplace();
    // A QCoro task starts running when it is created, so the read is under way and suspended
    // before the sign-in begins.
    auto loading = f.auth.isAuthenticated();

    ASSERT_TRUE(runTask(f.auth.smsLogin(kPhone, f.routes.validCode)).ok());
    // The read was answered before the sign-in stored its token.
    f.credentials.readGate->complete(true);

    // Even the call that started the overtaken read answers with the newer state.
    EXPECT_TRUE(runTask(std::move(loading)));
    EXPECT_TRUE(runTask(f.auth.isAuthenticated()));
}

struct SignInRow {
    const char* name;
    std::optional<ServiceReply> reply; // none: the fake's own answer to the valid code
    std::string expected; // "ok", "api <status> <code>", "format"
};

// Turns a result into a short text, so that one table can hold successes and different kinds of
// failure. An ApiError gives both of its codes: a refusal inside a 200 answer reads "api 200
// 40002". A failure of another type falls back to its own text, which then shows in the failed
// comparison.
std::string kindOf(const Result<void>& result)
{
    if (result.ok())
        return "ok";
    if (const auto* api = dynamic_cast<const ApiError*>(result.failure().get()))
        return "api " + std::to_string(api->httpStatusCode()) + " " + std::to_string(api->businessCode());
    if (dynamic_cast<const FormatException*>(result.failure().get()))
        return "format";
    return result.failure()->toString().toStdString();
}

// The body carries a code of its own, 500, yet the table expects "api 500 0": under a failed HTTP
// status the business code is not taken from the body.
ServiceReply status(int code)
{
    ServiceReply reply;
    reply.status = code;
    reply.body = R"({"code":500,"msg":"busy"})";
    return reply;
}

// The rows fail at different depths: a refused code, a failed HTTP status, an envelope without
// data, and data whose token is missing or is the number 42. Past the result itself, the failing
// rows must leave the same state behind, which is why one flag drives the remaining checks.
TEST(AuthRepositorySignInTest, OnlyATokenSignsInAndEveryAttemptIsReported)
{
    const SignInRow rows[] = {
        {"valid code", std::nullopt, "ok"},
        {"wrong code", ServiceReply::envelope(nullptr, FakeAccountRoutes::kInvalidCodeCode, "invalid"),
         "api 200 40002"},
        {"server error", status(500), "api 500 0"},
        {"no data", ServiceReply::envelope(nullptr), "format"},
        {"no token", ServiceReply::envelope({{"analytics_distinct_id", "acct_1"}}), "format"},
        {"token not text", ServiceReply::envelope({{"token", 42}}), "format"},
    };
    for (const SignInRow& row : rows) {
        // A new fixture for each row keeps the signal count and the action list to a single
        // attempt.
        AccountFixture f;
        if (row.reply)
            f.api.service.enqueue("POST", "/api/user/login_sms", *row.reply);

        const auto result = runTask(f.auth.smsLogin(kPhone, f.routes.validCode));

        const bool signedIn = row.expected == "ok";
        EXPECT_EQ(kindOf(result), row.expected) << row.name;
        EXPECT_EQ(runTask(f.auth.isAuthenticated()), signedIn) << row.name;
        EXPECT_EQ(f.authChanged.count(), signedIn ? 1 : 0) << row.name;
        EXPECT_EQ(f.storedToken(), signedIn ? std::optional(f.routes.token) : std::nullopt) << row.name;
        // The "no token" row does send an analytics id, acct_1. It must not be taken over, because
        // that sign-in failed.
        EXPECT_EQ(f.identity.getAnalyticsDistinctId(),
                  signedIn ? std::optional(f.routes.analyticsDistinctId) : std::nullopt)
            << row.name;
        // The submitted action is recorded before the outcome is known, so a failed attempt leaves
        // two entries as well.
        EXPECT_EQ(f.analytics.actions,
                  (QStringList{u"auth_action sms_login_submitted"_qs,
                               signedIn ? u"auth_action sms_login_result:success"_qs
                                        : u"auth_action sms_login_result:failure"_qs}))
            << row.name;
    }
}

// Bodies are compared as raw text, so a changed key order fails just like a changed value.
TEST(AuthRepositorySignInTest, TheSignInBodiesCarryNoTokenAndKeepTheirKeyOrder)
{
    AccountFixture f;
    f.storeToken(u"old-token"_qs);
    // Brings the old token into memory first. Without this, a missing header could simply mean
    // that no token had been loaded yet.
    ASSERT_TRUE(runTask(f.auth.isAuthenticated()));

    ASSERT_TRUE(runTask(f.auth.requestSmsCode(kPhone, CaptchaRequest{.ticket = u"t1"_qs, .randstr = u"r1"_qs})).ok());
    ASSERT_TRUE(runTask(f.auth.smsLogin(kPhone, f.routes.validCode)).ok());
    ASSERT_TRUE(runTask(f.auth.phoneAuthLogin(f.routes.validAccessToken, u"unsupported"_qs)).ok());

    const auto sent = f.api.service.requests().all();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].path, "/api/user/login_sms/request_code");
    EXPECT_EQ(sent[0].body, R"({"phone":"+8613800000000","ticket":"t1","rand_string":"r1"})");
    EXPECT_EQ(sent[1].path, "/api/user/login_sms");
    EXPECT_EQ(sent[1].body, R"({"phone":"+8613800000000","code":"246810","biz":"interview"})");
    EXPECT_EQ(sent[2].path, "/api/user/login_phone_auth");
    EXPECT_EQ(sent[2].body, R"({"access_token":"one-tap-access-token","platform":"unsupported","biz":"interview"})");
    for (const auto& request : sent) {
        EXPECT_EQ(request.method, "POST");
        // By the third request the token from the SMS sign-in is held as well, and it is still
        // left out.
        EXPECT_FALSE(request.header("authorization")) << request.path;
        EXPECT_EQ(request.header("Content-Type"), "application/json; charset=utf-8");
    }
    EXPECT_EQ(f.analytics.actions,
              (QStringList{
                  u"auth_action request_sms_code_submitted"_qs,
                  u"auth_action request_sms_code_result:success"_qs,
                  u"auth_action sms_login_submitted"_qs,
                  u"auth_action sms_login_result:success"_qs,
                  u"auth_action phone_auth_login_submitted"_qs,
                  u"auth_action phone_auth_login_result:success"_qs,
              }));
}

// An empty captcha ticket is refused inside a 200 answer, hence "api 200 40001". Neither outcome
// may signal a change or read the credential store.
TEST(AuthRepositorySignInTest, ACodeRequestPassesTheServiceResultOnAndTouchesNoState)
{
    struct Row {
        const char* name;
        CaptchaRequest captcha;
        std::string expected;
    };
    const Row rows[] = {
        {"accepted", CaptchaRequest{.ticket = u"t"_qs, .randstr = u"r"_qs}, "ok"},
        {"captcha refused", CaptchaRequest{.ticket = u""_qs, .randstr = u"r"_qs}, "api 200 40001"},
    };
    for (const Row& row : rows) {
        AccountFixture f;
        const auto result = runTask(f.auth.requestSmsCode(kPhone, row.captcha));
        EXPECT_EQ(kindOf(result), row.expected) << row.name;
        EXPECT_EQ(f.authChanged.count(), 0) << row.name;
        EXPECT_EQ(f.credentials.reads, 0) << row.name;
        // The submitted entry comes first in the list, so the last one is the result.
        EXPECT_EQ(f.analytics.actions.last(),
                  row.expected == "ok" ? u"auth_action request_sms_code_result:success"_qs
                                       : u"auth_action request_sms_code_result:failure"_qs)
            << row.name;
    }
}

TEST(AuthRepositorySignInTest, ABlankAnalyticsIdLeavesTheIdentityAsItWas)
{
    for (const char* blank : {"", "   "}) {
        AccountFixture f;
        // An id set beforehand tells "left alone" from "cleared"; starting from none, both would
        // look the same.
        f.identity.setAnalyticsDistinctId(u"acct_before"_qs);
        f.api.service.enqueue("POST", "/api/user/login_sms",
                              ServiceReply::envelope({{"token", "t"}, {"analytics_distinct_id", blank}}));

        ASSERT_TRUE(runTask(f.auth.smsLogin(kPhone, f.routes.validCode)).ok());
        EXPECT_EQ(f.identity.getAnalyticsDistinctId(), u"acct_before"_qs) << blank;
    }
}

TEST(AuthRepositorySignInTest, ATokenTheStoreRefusesStillSignsInForThisRun)
{
    AccountFixture f;
    // The service accepts the code, but the store does not take the token, so what follows has to
    // work from memory.
    f.credentials.memory.setRefusing(true);

    ASSERT_TRUE(runTask(f.auth.smsLogin(kPhone, f.routes.validCode)).ok());
    EXPECT_TRUE(runTask(f.auth.isAuthenticated()));
    EXPECT_EQ(f.authChanged.count(), 1);
    ASSERT_TRUE(runTask(f.userApi.getProfile()).ok());
    // Request 0 is the sign-in, so the profile call is request 1.
    EXPECT_EQ(f.authorizationOf(1), "Bearer fake-session-token");
}

TEST(AuthRepositoryLogoutTest, SignsOutResetsAnalyticsAndNotifiesOnceFromEveryState)
{
    struct Row {
        const char* name;
        bool signedInFirst;
        bool refusing;
    };
    const Row rows[] = {
        {"signed in", true, false},
        {"already signed out", false, false},
        {"store refuses", true, true},
    };
    for (const Row& row : rows) {
        AccountFixture f;
        if (row.signedInFirst) {
            ASSERT_TRUE(runTask(f.auth.smsLogin(kPhone, f.routes.validCode)).ok());
        }
        // Drops the signal of the preceding sign-in, so that the count covers the logout alone.
        f.authChanged.clear();
        // Creates the anonymous id if there is none, which gives the comparison after the logout
        // an old id to differ from.
        const QString anonymousBefore = f.identity.getOrCreateAnonymousId();
        // Refusal begins after the sign-in has stored its token, so it is the removal that fails.
        f.credentials.memory.setRefusing(row.refusing);

        const auto result = runTask(f.auth.logout());

        EXPECT_EQ(result.ok() != nullptr, !row.refusing) << row.name;
        EXPECT_FALSE(runTask(f.auth.isAuthenticated())) << row.name;
        EXPECT_EQ(f.authChanged.count(), 1) << row.name;
        // A refused removal is reported as an error and leaves the token in the store, yet the
        // user is signed out in memory and the analytics identity is reset.
        EXPECT_EQ(f.storedToken().has_value(), row.refusing) << row.name;
        EXPECT_EQ(f.identity.getAnalyticsDistinctId(), std::nullopt) << row.name;
        EXPECT_NE(f.identity.getOrCreateAnonymousId(), anonymousBefore) << row.name;
    }
}

// The root view's side of an expired session: where the toast shows, and the way to "/login".
struct ExpiryFixture : AccountFixture {
    // Passing false stands for the time before the root view has handed over its toast manager,
    // toast context and navigation; the event list then holds changes alone.
    explicit ExpiryFixture(bool installed = true)
    {
        // Connected before the early return, so that sign-outs are recorded in both modes.
        QObject::connect(&auth, &AuthRepository::changed, [this] { events.append(u"changed"_qs); });
        if (!installed)
            return;
        auth.setNotificationManager(&notifications);
        auth.setToastContextProvider([this] { return &window; });
        auth.setOnNavigateToLogin([this] {
            // Whatever the router asks now must already find the user signed out.
            events.append(u"navigate signedIn="_qs + (runTask(auth.isAuthenticated()) ? u"yes"_qs : u"no"_qs)
                          + u" toasts="_qs + QString::number(notifications.toasts()->rowCount()));
        });
    }

    QObject window;
    // The base fixture is built before this member, so its clock already exists here.
    FlashNotificationManager notifications{api.clock};
    QStringList events;
};

// The removal is held at the gate, which splits the sign-out in two: memory is cleared, the toast
// shown and the navigation run first, while the stored token goes later.
TEST(AuthRepositoryExpiryTest, A401SignsOutInMemoryShowsTheToastAndNavigatesBeforeTheCallerHears)
{
    ExpiryFixture f;
    f.storeToken(u"stale-token"_qs);
    f.credentials.removalGate.emplace();

    const auto profile = runTask(f.userApi.getProfile());
    // Added once the profile result is back, so its place in the list marks when the caller hears
    // of the 401.
    f.events.append(u"result"_qs);

    const auto* api = dynamic_cast<const ApiError*>(profile.failure().get());
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->httpStatusCode(), 401);
    EXPECT_EQ(f.authorizationOf(0), "Bearer stale-token");
    // The sign-out is still storing its removal.
    EXPECT_EQ(f.events, (QStringList{u"navigate signedIn=no toasts=1"_qs, u"result"_qs}));
    EXPECT_EQ(f.notifications.toasts()->data(f.notifications.toasts()->index(0), ToastQueue::MessageRole).toString(),
              kExpired);
    EXPECT_EQ(f.storedToken(), u"stale-token"_qs);

    f.credentials.removalGate->complete(true);
    // The test holds no task for the sign-out still under way, so it turns the event loop to let
    // that finish. The change is announced after the removal, which makes it the last event.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.events.last(), u"changed"_qs);
    EXPECT_EQ(f.storedToken(), std::nullopt);
    EXPECT_FALSE(runTask(f.auth.isAuthenticated()));
}

TEST(AuthRepositoryExpiryTest, Every401SignsOutAndNavigatesAgainEvenForSignInCalls)
{
    ExpiryFixture f;
    ASSERT_TRUE(runTask(f.auth.smsLogin(kPhone, f.routes.validCode)).ok());
    // Drops the event of the successful sign-in, so that the list starts with the first 401.
    f.events.clear();
    ServiceReply expired;
    expired.status = 401;
    expired.body = "{}";
    f.api.service.enqueue("POST", "/api/user/login_sms", expired);
    f.api.service.route("GET", "/api/user/profile", expired);

    EXPECT_TRUE(runTask(f.auth.smsLogin(kPhone, f.routes.validCode)).error());
    // The first 401 has already signed the user out, yet this one announces a change, adds a
    // second toast and navigates again.
    EXPECT_TRUE(runTask(f.userApi.getProfile()).error());

    // The memory store finishes the sign-out at once, so its notification comes first here.
    EXPECT_EQ(f.events,
              (QStringList{u"changed"_qs, u"navigate signedIn=no toasts=1"_qs, u"changed"_qs,
                           u"navigate signedIn=no toasts=2"_qs}));
}

TEST(AuthRepositoryExpiryTest, BeforeTheRootViewIsReadyA401OnlySignsOut)
{
    ExpiryFixture f(false);
    f.storeToken(u"stale-token"_qs);

    EXPECT_TRUE(runTask(f.userApi.getProfile()).error());

    EXPECT_EQ(f.events, QStringList{u"changed"_qs});
    // The fixture has a toast manager, but it was not given to the repository, so its queue stays
    // empty.
    EXPECT_EQ(f.notifications.toasts()->rowCount(), 0);
    EXPECT_EQ(f.storedToken(), std::nullopt);
    EXPECT_FALSE(runTask(f.auth.isAuthenticated()));
}

TEST(AuthRepositoryExpiryTest, ANullToastContextNavigatesWithoutAToast)
{
    ExpiryFixture f;
    // Replaces the provider that the fixture installed. The cast makes the lambda return a QObject
    // pointer; a bare nullptr would give it the type nullptr_t.
    f.auth.setToastContextProvider([] { return static_cast<QObject*>(nullptr); });
    f.storeToken(u"stale-token"_qs);

    EXPECT_TRUE(runTask(f.userApi.getProfile()).error());

    // Navigation does not hang on the toast: it still runs, with the queue at zero.
    EXPECT_EQ(f.events, (QStringList{u"changed"_qs, u"navigate signedIn=no toasts=0"_qs}));
}

} // namespace
} // namespace vantoro
