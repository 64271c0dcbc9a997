/*
 * Checks the value types that carry account data: their text forms, JSON forms, equality and
 * hashes, and the failure that comes back for bad input. Values are built directly, turned into
 * text or JSON and, for JSON, read back and compared with the original. The wire profile is also
 * converted to its domain form, which lacks the analytics id. The last test asks
 * NoopPhoneAuthClient for a token twice and expects the same failure both times.
 */
#include "data/services/api/model/auth/captcha_request_api_model.h"
#include "data/services/api/model/auth/login_response.h"
#include "data/services/api/model/user/user_profile_api_model.h"
#include "platform/auth/noop_phone_auth_client.h"
#include "platform/auth/phone_auth_failure.h"
#include "support/printers.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

TEST(AccountValueTypesTest, TextFormsNameTheTypeAndEachField)
{
    // One value serves two rows: its text as a wire model shows four fields, while the domain form
    // drops analyticsDistinctId and shows three.
    const UserProfileApiModel wire{
        .id = u"7"_qs, .phone = u"+861"_qs, .email = u"a@b.c"_qs, .analyticsDistinctId = u"acct_7"_qs};
    const struct {
        QString actual;
        QString expected;
    } rows[] = {
        {CaptchaRequest{.ticket = u"t"_qs, .randstr = u"r"_qs}.toString(), u"CaptchaRequest(ticket: t, randstr: r)"_qs},
        {toApiModel(CaptchaRequest{.ticket = u"t"_qs, .randstr = u"r"_qs}).toString(),
         u"CaptchaRequestApiModel(ticket: t, randstr: r)"_qs},
        {wire.toString(), u"UserProfileApiModel(id: 7, phone: +861, email: a@b.c, analyticsDistinctId: acct_7)"_qs},
        {wire.toDomain().toString(), u"UserProfile(id: 7, phone: +861, email: a@b.c)"_qs},
        {PhoneAuthFailure(u"unsupported"_qs, u"no carrier"_qs).toString(),
         u"PhoneAuthFailure(unsupported, no carrier)"_qs},
        // The session token never reaches a text form, and so no log or error text.
        {LoginResponse{.token = u"secret-token"_qs, .analyticsDistinctId = u"acct_7"_qs}.toString(),
         u"LoginResponse(token: <redacted>, analyticsDistinctId: acct_7)"_qs},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.actual, row.expected);
}

TEST(AccountValueTypesTest, JsonFormsRoundTripWithTheirKeysInOrder)
{
    const LoginResponse login{.token = u"tok"_qs, .analyticsDistinctId = u"acct"_qs};
    EXPECT_EQ(login.toJson().dump(), R"({"token":"tok","analytics_distinct_id":"acct"})");
    EXPECT_EQ(LoginResponse::fromJson(login.toJson()).value(), login);

    const CaptchaRequestApiModel captcha{.ticket = u"t"_qs, .randstr = u"r"_qs};
    EXPECT_EQ(captcha.toJson().dump(), R"({"ticket":"t","randstr":"r"})");
    EXPECT_EQ(CaptchaRequestApiModel::fromJson(captcha.toJson()).value(), captcha);

    // Empty texts are written as empty strings, not left out, so they come back unchanged.
    const UserProfileApiModel wire{.id = u"7"_qs, .phone = u"+861"_qs, .email = u""_qs, .analyticsDistinctId = u""_qs};
    EXPECT_EQ(wire.toJson().dump(), R"({"user_id":"7","phone":"+861","email":"","analytics_distinct_id":""})");
    EXPECT_EQ(UserProfileApiModel::fromJson(wire.toJson()).value(), wire);

    const UserProfile profile = wire.toDomain();
    // The same id is user_id on the wire and id in the domain form, so the two JSON forms can't
    // stand in for each other.
    EXPECT_EQ(profile.toJson().dump(), R"({"id":"7","phone":"+861","email":""})");
    EXPECT_EQ(UserProfile::fromJson(profile.toJson()).value(), profile);
}

TEST(AccountValueTypesTest, EqualValuesHashAlikeAndEveryFieldCounts)
{
    const LoginResponse login{.token = u"tok"_qs, .analyticsDistinctId = u"acct"_qs};
    // The hash is taken from a separate copy, so it has to depend on the contents and not on the
    // address of the object.
    EXPECT_EQ(qHash(login), qHash(LoginResponse{login}));
    // The extra parentheses keep the preprocessor from splitting the braces at their commas into
    // more macro arguments.
    EXPECT_NE(login, (LoginResponse{.token = u"tok"_qs, .analyticsDistinctId = u"other"_qs}));

    const UserProfile profile{.id = u"7"_qs, .phone = u"+861"_qs, .email = u"a@b.c"_qs};
    EXPECT_EQ(qHash(profile), qHash(UserProfile{profile}));
    EXPECT_NE(profile, (UserProfile{.id = u"7"_qs, .phone = u"+861"_qs, .email = u""_qs}));

    const CaptchaRequest captcha{.ticket = u"t"_qs, .randstr = u"r"_qs};
    EXPECT_EQ(qHash(captcha), qHash(CaptchaRequest{captcha}));
    EXPECT_EQ(PhoneAuthFailure(u"a"_qs, u"b"_qs), PhoneAuthFailure(u"a"_qs, u"b"_qs));
    EXPECT_EQ(qHash(PhoneAuthFailure(u"a"_qs, u"b"_qs)), qHash(PhoneAuthFailure(u"a"_qs, u"b"_qs)));
    EXPECT_FALSE(PhoneAuthFailure(u"a"_qs, u"b"_qs) == PhoneAuthFailure(u"a"_qs, u"c"_qs));
}

TEST(LoginResponseTest, OnlyATextTokenMakesAResponse)
{
    struct Row {
        const char* json;
        std::optional<QString> distinctId; // none: the parse fails
    };
    // An empty token is still a text and passes. A missing or null distinct id becomes an empty
    // text, but a number there fails the whole parse, as does a JSON value that is not an object.
    const Row rows[] = {
        {R"({"token": "t", "analytics_distinct_id": "acct"})", u"acct"_qs},
        {R"({"token": "", "analytics_distinct_id": null})", u""_qs},
        {R"({"token": "t"})", u""_qs},
        {R"({"analytics_distinct_id": "acct"})", std::nullopt},
        {R"({"token": null})", std::nullopt},
        {R"({"token": 12})", std::nullopt},
        {R"({"token": "t", "analytics_distinct_id": 5})", std::nullopt},
        {R"("t")", std::nullopt},
    };
    for (const Row& row : rows) {
        const auto read = LoginResponse::fromJson(Json::parse(row.json));
        if (row.distinctId) {
            ASSERT_TRUE(read.ok()) << row.json;
            EXPECT_EQ(read.value().analyticsDistinctId, *row.distinctId) << row.json;
        } else {
            // The cast gives null for a failure of another type, so a row passes on a
            // FormatException and not on just any error.
            EXPECT_TRUE(dynamic_cast<const FormatException*>(read.failure().get())) << row.json;
        }
    }
}

TEST(NoopPhoneAuthClientTest, EveryRequestIsUnsupported)
{
    NoopPhoneAuthClient client;
    // Asked twice to show that the first refusal leaves nothing behind that changes the second.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto token = test::runTask(client.getLoginToken());
        const auto* failure = dynamic_cast<const PhoneAuthFailure*>(token.failure().get());
        // Must stop here on null, because the next line dereferences the pointer.
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(*failure, PhoneAuthFailure(u"unsupported"_qs, u"unsupported"_qs));
    }
}

} // namespace
} // namespace vantoro
