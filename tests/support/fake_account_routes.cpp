/*
 * Answers sign-in, profile and feedback requests for a single account with fixed rules and no
 * stored state. `installOn` takes a plain-string snapshot of the account and registers one handler
 * per route; each handler reads the JSON body leniently, checks its fields in a set order and
 * replies with an envelope. Sign-in hands out the token that the profile and feedback handlers
 * then demand in the authorization header. Because of the snapshot, the account's fields have to
 * be set before the routes are installed.
 */
#include "support/fake_account_routes.h"

#include <algorithm>

namespace vantoro::test {

namespace {

using Json = nlohmann::ordered_json;

// The account as the routes need it, in plain strings that the server thread may read.
struct Account {
    std::string validCode;
    std::string validAccessToken;
    std::string token;
    std::string userId;
    std::string phone;
    std::string email;
    std::string analyticsDistinctId;
};

Account plain(const FakeAccountRoutes& routes)
{
    return Account{
        .validCode = routes.validCode.toStdString(),
        .validAccessToken = routes.validAccessToken.toStdString(),
        .token = routes.token.toStdString(),
        .userId = routes.userId.toStdString(),
        .phone = routes.phone.toStdString(),
        .email = routes.email.toStdString(),
        .analyticsDistinctId = routes.analyticsDistinctId.toStdString(),
    };
}

// The body's JSON object; an empty object for a body that is not one.
Json bodyOf(const RecordedRequest& request)
{
    // With exceptions turned off, a malformed body parses to a discarded value. That is not an
    // object either, so bad JSON and a JSON list both end up as an empty object, and the field
    // checks refuse them.
    Json body = Json::parse(request.body, nullptr, false);
    return body.is_object() ? body : Json::object();
}

// A text member; empty when it is missing or not a text.
std::string textMember(const Json& body, const char* key)
{
    const auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The full number: the dial code with its "+", then digits only.
bool isFullPhoneNumber(const std::string& phone)
{
    // The shortest number accepted is a plus with four digits: "+1234" passes, "+123" is too
    // short, and "13800000000" fails for want of the plus.
    if (phone.size() < 5 || phone.front() != '+')
        return false;
    return std::all_of(phone.cbegin() + 1, phone.cend(), [](char c) { return c >= '0' && c <= '9'; });
}

// The refusal travels as a business code inside the envelope, whereas `unauthorized` also sets the
// HTTP status.
ServiceReply refused(qint64 code, const char* message)
{
    return ServiceReply::envelope(nullptr, code, message);
}

ServiceReply signedIn(const Account& account)
{
    return ServiceReply::envelope({{"token", account.token}, {"analytics_distinct_id", account.analyticsDistinctId}});
}

bool carriesToken(const RecordedRequest& request, const Account& account)
{
    // A missing header is an empty optional, which compares unequal to any string, so it counts as
    // a wrong token. The match is exact, including the "Bearer " prefix and its case.
    return request.header("authorization") == "Bearer " + account.token;
}

} // namespace

ServiceReply FakeAccountRoutes::unauthorized()
{
    ServiceReply reply;
    reply.status = 401;
    reply.body = R"({"code":401,"data":null,"msg":"unauthorized"})";
    return reply;
}

void FakeAccountRoutes::installOn(FakeService& service) const
{
    // Handlers capture this copy by value because they run after this function has returned.
    const Account account = plain(*this);

    // The phone number is checked before the captcha, so a request with both wrong gets 40000 and
    // not 40001. Any non-empty ticket and random string pass.
    service.respond("POST", "/api/user/login_sms/request_code", [](const RecordedRequest& request) {
        const Json body = bodyOf(request);
        if (!isFullPhoneNumber(textMember(body, "phone")))
            return refused(kInvalidRequestCode, "invalid phone number");
        if (textMember(body, "ticket").empty() || textMember(body, "rand_string").empty())
            return refused(kCaptchaRejectedCode, "captcha verification failed");
        return ServiceReply::envelope(nullptr);
    });
    // The phone number is checked for its form only. With the default account, "+8613900000000",
    // biz "interview" and code "246810" receive the token, while code "000000" gets 40002.
    service.respond("POST", "/api/user/login_sms", [account](const RecordedRequest& request) {
        const Json body = bodyOf(request);
        if (!isFullPhoneNumber(textMember(body, "phone")) || textMember(body, "biz") != "interview")
            return refused(kInvalidRequestCode, "invalid request");
        if (textMember(body, "code") != account.validCode)
            return refused(kInvalidCodeCode, "invalid verification code");
        return signedIn(account);
    });
    // The platform only has to be present; its value is not compared.
    service.respond("POST", "/api/user/login_phone_auth", [account](const RecordedRequest& request) {
        const Json body = bodyOf(request);
        if (textMember(body, "biz") != "interview" || textMember(body, "platform").empty())
            return refused(kInvalidRequestCode, "invalid request");
        if (textMember(body, "access_token") != account.validAccessToken)
            return refused(kInvalidCodeCode, "invalid access token");
        return signedIn(account);
    });

    service.respond("GET", "/api/user/profile", [account](const RecordedRequest& request) {
        if (!carriesToken(request, account))
            return unauthorized();
        return ServiceReply::envelope({{"user_id", account.userId},
                                       {"phone", account.phone},
                                       {"email", account.email},
                                       {"analytics_distinct_id", account.analyticsDistinctId}});
    });
    service.respond("POST", "/api/user/feedback", [account](const RecordedRequest& request) {
        if (!carriesToken(request, account))
            return unauthorized();
        // The token is checked first, so empty feedback without a token gets 401. A body that is
        // not a JSON object reads as empty content and gets 40000.
        if (textMember(bodyOf(request), "content").empty())
            return refused(kInvalidRequestCode, "feedback is empty");
        return ServiceReply::envelope(nullptr);
    });
}

} // namespace vantoro::test
