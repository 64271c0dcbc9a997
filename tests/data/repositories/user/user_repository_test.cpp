/*
 * Checks the profile read and the feedback call of a signed-in account against a fake service,
 * from the HTTP request to the returned result. A profile read also has a side effect: a usable
 * analytics id in the reply becomes the distinct id of the shared identity service. The tests
 * therefore look at both the result and the identity afterwards, and a failed read must leave the
 * identity as it was.
 */
#include "data/repositories/auth/account_fixture.h"
#include "data/repositories/user/user_rating_repository.h"
#include "data/repositories/user/user_repository.h"
#include "data/services/api/api_error.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::AccountFixture;
using test::runTask;
using test::ServiceReply;
using WireJson = nlohmann::ordered_json;

// A signed-in account with its profile and rating repositories.
struct UserFixture : AccountFixture {
    // The token lets the requests go out as signed in. The distinct id starts as "acct_before", so
    // a test can tell an identity left alone from one that was cleared or replaced.
    UserFixture()
    {
        storeToken(routes.token);
        identity.setAnalyticsDistinctId(u"acct_before"_qs);
    }

    UserRepositoryImpl users{userApi, identity};
    UserRatingRepository ratings{userApi, preferences};
};

TEST(UserRepositoryTest, TheProfileOfTheSignedInAccountAndItsAnalyticsId)
{
    UserFixture f;

    const auto profile = runTask(f.users.getUserProfile());

    ASSERT_TRUE(profile.ok()) << profile.toString().toStdString();
    EXPECT_EQ(profile.value(),
              (UserProfile{.id = u"10001"_qs, .phone = u"+8613800000000"_qs, .email = u"lin.chen@example.com"_qs}));
    // The id from the reply has replaced the "acct_before" set by the fixture.
    EXPECT_EQ(f.identity.getAnalyticsDistinctId(), u"acct_10001"_qs);
    const auto sent = f.api.service.requests().all().at(0);
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.header("authorization"), "Bearer fake-session-token");
}

TEST(UserRepositoryTest, ProfileRepliesAndWhatTheyLeaveOfTheIdentity)
{
    struct Row {
        const char* name;
        const char* data;
        std::optional<QString> email; // none: the read fails with a format error
        QString distinctIdAfter;
    };
    // A null, blank or missing analytics id keeps the old one, and " acct_7 " is trimmed to
    // "acct_7". Several failing rows carry a good "acct_7" beside one bad field: the whole profile
    // has to be accepted before the identity changes, so "acct_before" must remain.
    const Row rows[] = {
        {"analytics id null", R"({"user_id": "7", "phone": "+861", "email": "a@b.c", "analytics_distinct_id": null})",
         u"a@b.c"_qs, u"acct_before"_qs},
        {"analytics id blank", R"({"user_id": "7", "phone": "+861", "email": "", "analytics_distinct_id": "  "})",
         u""_qs, u"acct_before"_qs},
        {"analytics id padded",
         R"({"user_id": "7", "phone": "+861", "email": "", "analytics_distinct_id": " acct_7 "})", u""_qs,
         u"acct_7"_qs},
        {"email null", R"({"user_id": "7", "phone": "+861", "email": null})", u""_qs, u"acct_before"_qs},
        {"email missing", R"({"user_id": "7", "phone": "+861"})", u""_qs, u"acct_before"_qs},
        {"email not text", R"({"user_id": "7", "phone": "+861", "email": 5, "analytics_distinct_id": "acct_7"})",
         std::nullopt, u"acct_before"_qs},
        {"user id missing", R"({"phone": "+861", "email": "", "analytics_distinct_id": "acct_7"})", std::nullopt,
         u"acct_before"_qs},
        {"user id a number", R"({"user_id": 7, "phone": "+861", "email": "", "analytics_distinct_id": "acct_7"})",
         std::nullopt, u"acct_before"_qs},
        {"phone null", R"({"user_id": "7", "phone": null, "email": "", "analytics_distinct_id": "acct_7"})",
         std::nullopt, u"acct_before"_qs},
        {"not an object", R"(["7"])", std::nullopt, u"acct_before"_qs},
    };
    for (const Row& row : rows) {
        // A new fixture for each row, since an "acct_7" set by one row would hide what the next
        // one does.
        UserFixture f;
        f.api.service.enqueue("GET", "/api/user/profile", ServiceReply::envelope(WireJson::parse(row.data)));

        const auto profile = runTask(f.users.getUserProfile());

        if (row.email) {
            ASSERT_TRUE(profile.ok()) << row.name << ": " << profile.toString().toStdString();
            // A null or missing email is read as an empty text. The user id and phone get no such
            // leniency, and the user id must be text: the number 7 is refused.
            EXPECT_EQ(profile.value(), (UserProfile{.id = u"7"_qs, .phone = u"+861"_qs, .email = *row.email}))
                << row.name;
        } else {
            EXPECT_TRUE(dynamic_cast<const FormatException*>(profile.failure().get())) << row.name;
        }
        EXPECT_EQ(f.identity.getAnalyticsDistinctId(), row.distinctIdAfter) << row.name;
    }
}

TEST(UserRepositoryTest, ServiceFailuresComeBackUnchanged)
{
    UserFixture f;
    // The envelope carries a business error and no data, so the failure has to come from its code
    // and not from parsing a profile.
    f.api.service.enqueue("GET", "/api/user/profile", ServiceReply::envelope(nullptr, 50001, "busy"));

    const auto profile = runTask(f.users.getUserProfile());

    // The type matters here: the repository must hand on the ApiError with its code, not turn it
    // into a format error as it does for a malformed profile.
    const auto* api = dynamic_cast<const ApiError*>(profile.failure().get());
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->businessCode(), 50001);
    EXPECT_EQ(f.identity.getAnalyticsDistinctId(), u"acct_before"_qs);
}

TEST(UserRatingFeedbackTest, FeedbackGoesWithTheTokenAndItsResultPassesThrough)
{
    UserFixture f;

    EXPECT_TRUE(runTask(f.ratings.sendFeedback(u"Rated 5: 很好用"_qs)).ok());
    // The empty text is still sent, and it is the service that refuses it.
    const auto refused = runTask(f.ratings.sendFeedback(u""_qs));

    const auto* api = dynamic_cast<const ApiError*>(refused.failure().get());
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->businessCode(), test::FakeAccountRoutes::kInvalidRequestCode);
    // The first request is the accepted feedback, not the refused one that came after it.
    const auto sent = f.api.service.requests().all().at(0);
    EXPECT_EQ(sent.path, "/api/user/feedback");
    EXPECT_EQ(sent.header("authorization"), "Bearer fake-session-token");
    // Compares parsed JSON, so the spacing or escaping of the Chinese text in the body does not
    // matter.
    EXPECT_EQ(WireJson::parse(sent.body), (WireJson{{"content", "Rated 5: 很好用"}}));
}

} // namespace
} // namespace vantoro
