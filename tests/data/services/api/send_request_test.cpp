/*
 * Runs sendRequest against a fake HTTP service and checks both what the caller gets and what went
 * over the wire. Tests build their own ApiFixture, register replies where they need them, run the
 * call to its end and then inspect the result, the recorded requests or the list of hooks that
 * ran. A table covers the reply envelope by reducing results to a comparable Outcome; separate
 * tests cover the size limit, headers, sign-out on 401, cancellation at three moments, and
 * connection failures. Routes have to be registered before the call, and a reply kept open is
 * released only after the call has ended.
 */
#include "data/services/api/api_error.h"

#include "api_test_fixture.h"
#include "support/run_task.h"
#include "utils/bounded_json.h"
#include "utils/network_exception.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::ApiFixture;
using test::runTask;
using test::ServiceReply;

// Never returns an empty optional itself, so an "empty" outcome in the table comes from the
// client, which must not pass missing or null data to this parser.
Result<std::optional<qint64>> readNumber(const Json& data)
{
    if (data.is_string())
        return Error{makeFailure<FormatException>(u"not a number"_qs)};
    // Fails by throwing where the branch above fails by returning: at() throws without "n", and
    // get() throws when "n" is text such as "five". The table expects a format failure for both
    // routes, so the client has to convert the exception.
    return Ok{std::optional<qint64>(data.at("n").get<qint64>())};
}

// What a call ended with, in a form a table can hold.
struct Outcome {
    // The defaults matter to the comparison: status and business code stay 0 except for "api", and
    // a value is set only for "ok".
    explicit Outcome(std::string k, int s = 0, qint64 c = 0, std::optional<qint64> v = {})
        : kind(std::move(k))
        , status(s)
        , businessCode(c)
        , value(v)
    {
    }

    std::string kind; // "ok", "empty", "api", "format", "network", "cancelled"
    int status;
    qint64 businessCode;
    std::optional<qint64> value;

    friend bool operator==(const Outcome&, const Outcome&) = default;
    // gtest prints both sides of a failed comparison through this operator.
    friend std::ostream& operator<<(std::ostream& os, const Outcome& o)
    {
        return os << o.kind << " status=" << o.status << " code=" << o.businessCode
                  << " value=" << (o.value ? std::to_string(*o.value) : "none");
    }
};

// Splits success in two: a result holding a number is "ok", one holding an empty optional is
// "empty".
Outcome outcomeOf(const Result<std::optional<qint64>>& result)
{
    if (result.ok())
        return result.value() ? Outcome("ok", 0, 0, result.value()) : Outcome("empty");
    const Exception* failure = result.failure().get();
    if (const auto* api = dynamic_cast<const ApiError*>(failure))
        return Outcome("api", api->httpStatusCode(), api->businessCode());
    if (dynamic_cast<const FormatException*>(failure))
        return Outcome("format");
    if (dynamic_cast<const NetworkException*>(failure))
        return Outcome("network");
    if (dynamic_cast<const ApiRequestCancelledException*>(failure))
        return Outcome("cancelled");
    // No row expects this kind, so a failure of an unforeseen type fails its row.
    return Outcome("other");
}

// Sends the body exactly as given, which lets rows use envelopes that are broken or incomplete.
ServiceReply raw(int status, std::string body)
{
    ServiceReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// {"code":0,"data":{"n":1,"deep":[[…]]}} with `depth` arrays inside the two objects.
ServiceReply deepData(int depth)
{
    // A depth of 3 gives [[[]]]. The two enclosing objects count as well: kMaxJsonDepth − 2 arrays
    // reach the limit exactly, and one more passes it. "n" sits outside the arrays, yet the whole
    // reply is refused.
    return raw(200, R"({"code":0,"data":{"n":1,"deep":)" + std::string(depth, '[') + std::string(depth, ']') + "}}");
}

// {"code":0,"data":{"k0":0,…,"n":7}} with `width` keys before "n".
ServiceReply wideData(int width)
{
    // A width of 2 gives {"k0":0,"k1":1,"n":7}. With "n" last, the parser finds it only if the
    // whole object was read. At 100'000 keys of at most 15 bytes the body is about 1.5 MB, well
    // under the 16 MiB limit, so breadth is tested and not size.
    std::string data = "{";
    for (int i = 0; i < width; ++i)
        data += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    return raw(200, R"({"code":0,"data":)" + data + R"("n":7}})");
}

struct Row {
    // Also used as the suffix of the generated test name, so it must be unique in the table and
    // hold only letters, digits and underscores.
    const char* name;
    ServiceReply reply;
    Outcome expected;
};

class SendRequestTableTest : public ::testing::TestWithParam<Row> {};

TEST_P(SendRequestTableTest, ReplyBecomesTheExpectedResult)
{
    ApiFixture f;
    f.service.route("GET", "/api/thing", GetParam().reply);
    const auto result = runTask(f.client.sendRequest<std::optional<qint64>>(readNumber, u"GET"_qs, u"/api/thing"_qs));
    EXPECT_EQ(outcomeOf(result), GetParam().expected);
    // None of the replies in the table may trigger a sign-out, the 500 and the business failure
    // included.
    EXPECT_TRUE(f.hooks.isEmpty());
}

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

// A nonzero code is an API failure even with HTTP 200 and good data. With status 500 the body is
// not consulted: its code 7 is reported as 0. Missing and null data are both empty results,
// whereas a missing code is a format error.
INSTANTIATE_TEST_SUITE_P(
    Envelope, SendRequestTableTest,
    ::testing::Values(
        Row{"data", ServiceReply::envelope({{"n", 5}}), Outcome("ok", 0, 0, 5)},
        Row{"data_missing", raw(200, R"({"code":0})"), Outcome("empty")},
        Row{"data_null", raw(200, R"({"code":0,"data":null})"), Outcome("empty")},
        Row{"business_failure", ServiceReply::envelope({{"n", 5}}, 40012), Outcome("api", 200, 40012)},
        Row{"server_error_is_not_parsed", raw(500, R"({"code":7})"), Outcome("api", 500, 0)},
        Row{"not_json", raw(200, "<html>"), Outcome("format")},
        Row{"not_utf8", raw(200, "{\"code\":0,\"data\":\"\xff\"}"), Outcome("format")},
        Row{"not_an_object", raw(200, "[1]"), Outcome("format")},
        Row{"code_missing", raw(200, R"({"data":{"n":1}})"), Outcome("format")},
        Row{"code_not_integer", raw(200, R"({"code":"0"})"), Outcome("format")},
        Row{"parser_error", ServiceReply::envelope("text"), Outcome("format")},
        Row{"data_of_wrong_shape", ServiceReply::envelope({{"n", "five"}}), Outcome("format")},
        Row{"data_nested_to_the_limit", deepData(kMaxJsonDepth - 2), Outcome("ok", 0, 0, 1)},
        Row{"data_nested_past_the_limit", deepData(kMaxJsonDepth - 1), Outcome("format")},
        Row{"data_nested_5000_deep", deepData(5'000), Outcome("format")},
        Row{"data_of_100000_keys", wideData(100'000), Outcome("ok", 0, 0, 7)}),
    [](const ::testing::TestParamInfo<Row>& param) { return std::string(param.param.name); });

// Status 500 gives the same size error as 200, so the size is judged before the status. The second
// request on the same client shows that it still works after breaking off a reply.
TEST(SendRequestTest, AReplyPastTheSizeLimitIsAFormatErrorAndIsNotReadToItsEnd)
{
    // Sent as they are: the fake service would compress a JSON type, and Qt refuses a body that
    // unpacks to many times its size before this client sees it.
    const auto uncompressed = [](int status, std::string body, std::vector<std::string> chunks = {},
                                 ServiceReply::Ending ending = ServiceReply::Ending::Finish) {
        return ServiceReply{.status = status,
                            .contentType = "application/octet-stream",
                            .body = std::move(body),
                            .chunks = std::move(chunks),
                            .ending = ending};
    };
    // One byte past the limit.
    const std::string overLimit(kMaxInputBytes + 1, ' ');
    // 17 × 1'048'576 = 17'825'792 bytes, which passes the limit of 16'777'216 without counting the
    // opening text.
    const std::vector<std::string> mebibytes(17, std::string(1024 * 1024, ' '));
    struct Case {
        const char* name;
        ServiceReply reply;
    };
    const Case cases[] = {
        {"announced by its length", uncompressed(200, overLimit)},
        {"failure status announced by its length", uncompressed(500, overLimit)},
        // Streamed with no length and never ended: only a check while reading can stop it.
        {"streamed without end",
         uncompressed(200, R"({"code":0,"data":")", mebibytes, ServiceReply::Ending::Hang)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApiFixture f;
        f.service.route("GET", "/api/huge", c.reply);
        f.service.route("GET", "/api/thing", ServiceReply::envelope({{"n", 5}}));

        const auto huge = runTask(f.client.sendRequest<std::optional<qint64>>(readNumber, u"GET"_qs, u"/api/huge"_qs));
        ASSERT_TRUE(huge.error());
        EXPECT_EQ(huge.failure()->toString(), u"FormatException: The reply is larger than 16 MiB"_qs);
        const auto next = runTask(f.client.sendRequest<std::optional<qint64>>(readNumber, u"GET"_qs, u"/api/thing"_qs));
        EXPECT_EQ(outcomeOf(next), Outcome("ok", 0, 0, 5));
        // Comes after both results are in. Released earlier, the endless reply could finish by
        // itself and the size check would not be what stopped it.
        f.service.release();
    }
}

// A plain qint64 cannot express "nothing", unlike the optional used in the table, so missing data
// must fail and not turn into 0.
TEST(SendRequestTest, MissingDataForAValueWithNoEmptyFormIsAFormatError)
{
    ApiFixture f;
    f.service.route("GET", "/api/count", raw(200, R"({"code":0})"));
    const auto result = runTask(f.client.sendRequest<qint64>(
        [](const Json& data) -> Result<qint64> { return Ok{data.get<qint64>()}; }, u"GET"_qs, u"/api/count"_qs));
    ASSERT_TRUE(result.error());
    EXPECT_TRUE(dynamic_cast<const FormatException*>(result.failure().get()));
}

TEST(SendRequestTest, SendsBaseHeadersTokenQueryAndJsonBody)
{
    ApiFixture f;
    f.service.route("POST", "/api/items", ServiceReply::envelope(nullptr));
    const auto result = runTask(f.client.sendRequest(
        u"POST"_qs, u"/api/items"_qs,
        {.jsonBody = Json{{"title", "面试"}}, .queryParams = QueryParams{{u"page"_qs, u"2"_qs}, {u"q"_qs, u"a b&c"_qs}}}));
    ASSERT_TRUE(result.ok());

    const auto sent = f.service.requests().all().at(0);
    // The ampersand has to become %26, or it would end "q" and start another parameter. The blank
    // is sent as %20.
    EXPECT_EQ(sent.target, "/api/items?page=2&q=a%20b%26c");
    // Compared after parsing, so it does not matter whether the non-ASCII title is sent raw or
    // escaped.
    EXPECT_EQ(Json::parse(sent.body), (Json{{"title", "面试"}}));
    EXPECT_EQ(sent.header("Content-Type"), "application/json; charset=utf-8");
    const std::pair<const char*, const char*> expected[] = {
        {"X-App-Biz", "interview"},         {"X-App-Bundle-Id", "com.tervask.vantoro"},
        {"X-App-Version", "2.3.0"},         {"X-App-Build-Number", "57"},
        {"X-App-Platform", "macos"},        {"X-App-OS-Name", "macos"},
        {"X-Analytics-Anonymous-Id", "anon_1"}, {"X-Analytics-Trigger-Source", "app"},
        {"authorization", "Bearer tok-123"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(sent.header(name), value) << name;
}

TEST(SendRequestTest, WithoutAuthOrAppInfoThoseHeadersAreLeftOut)
{
    ApiFixture f;
    // Affects the version, build, platform and OS headers only; the business name and bundle id
    // are sent regardless.
    f.appInfo.valid = false;
    f.service.route("POST", "/api/user/login_sms", ServiceReply::envelope(nullptr));
    ASSERT_TRUE(runTask(f.client.sendRequest(u"POST"_qs, u"/api/user/login_sms"_qs, {.requireAuth = false})).ok());

    const auto sent = f.service.requests().all().at(0);
    EXPECT_EQ(sent.header("X-App-Biz"), "interview");
    EXPECT_EQ(sent.header("X-App-Bundle-Id"), "com.tervask.vantoro");
    // has_value() tells a header that was left out from one sent with an empty value.
    for (const char* absent : {"X-App-Version", "X-App-Build-Number", "X-App-Platform", "X-App-OS-Name", "authorization"})
        EXPECT_FALSE(sent.header(absent).has_value()) << absent;
}

// Both settings of requireAuth must lead to the same sign-out, so the reaction depends on the
// status and not on whether a token was sent.
TEST(SendRequestTest, Status401SignsOutThenNavigatesBeforeTheCallerHearsEvenWithoutToken)
{
    for (const bool requireAuth : {true, false}) {
        ApiFixture f;
        f.service.route("GET", "/api/user/profile", raw(401, R"({"code":401})"));
        const auto result =
            runTask(f.client.sendRequest(u"GET"_qs, u"/api/user/profile"_qs, {.requireAuth = requireAuth}));
        // Added as soon as the call has returned. It comes third only if both hooks had already
        // run; a hook put off until later would be missing or out of order.
        f.hooks.append(u"result"_qs);

        EXPECT_EQ(f.hooks, (QStringList{u"logout"_qs, u"login"_qs, u"result"_qs})) << requireAuth;
        const auto* api = dynamic_cast<const ApiError*>(result.failure().get());
        ASSERT_NE(api, nullptr);
        EXPECT_EQ(api->httpStatusCode(), 401);
        // The 401 inside the body is not taken over as a business code, but the body text stays
        // available through response().
        EXPECT_EQ(api->businessCode(), 0);
        EXPECT_EQ(api->response(), u"{\"code\":401}"_qs);
    }
}

// In UTF-8 the byte 0xC3 needs a continuation byte from 0x80 to 0xBF after it, and 0x28 is none.
// Decoding fails before the 401 is acted on, so nobody is signed out.
TEST(SendRequestTest, A401WhoseBodyIsNotUtf8IsADecodingFailureWithoutHooks)
{
    ApiFixture f;
    f.service.route("GET", "/api/user/profile", raw(401, "\xc3\x28"));
    const auto result = runTask(f.client.sendRequest(u"GET"_qs, u"/api/user/profile"_qs));
    EXPECT_TRUE(dynamic_cast<const FormatException*>(result.failure().get()));
    EXPECT_TRUE(f.hooks.isEmpty());
}

// The token is cancelled before the call exists, so the client has to look at its state and cannot
// rely on being notified.
TEST(SendRequestTest, CancelledBeforeOpeningSendsNothing)
{
    ApiFixture f;
    auto cancellation = std::make_shared<ApiRequestCancellation>();
    cancellation->cancel();
    const auto result = runTask(f.client.sendRequest(u"GET"_qs, u"/api/x"_qs, {.cancellation = cancellation}));
    EXPECT_EQ(result.failure()->toString(), u"API request cancelled"_qs);
    EXPECT_EQ(f.service.requests().size(), 0U);
}

TEST(SendRequestTest, CancelWhileHeadersAreComingStopsTheRequestFromOpening)
{
    ApiFixture f;
    // Holds back the step that gathers the headers until the gate is completed, which leaves room
    // to cancel before the connection opens.
    f.headersGate.emplace();
    auto cancellation = std::make_shared<ApiRequestCancellation>();
    auto call = f.client.sendRequest(u"GET"_qs, u"/api/x"_qs, {.cancellation = cancellation});
    cancellation->cancel();
    // Must follow the cancel; in the other order the request could go out first.
    f.headersGate->complete(true);
    const auto result = runTask(std::move(call));
    EXPECT_TRUE(dynamic_cast<const ApiRequestCancelledException*>(result.failure().get()));
    EXPECT_EQ(f.service.requests().size(), 0U);
}

TEST(SendRequestTest, CancelInFlightFailsWithTheClosedConnection)
{
    ApiFixture f;
    ServiceReply held = ServiceReply::envelope(nullptr);
    held.holdBeforeAnswering = true;
    f.service.route("GET", "/api/slow", held);
    auto cancellation = std::make_shared<ApiRequestCancellation>();
    auto call = f.client.sendRequest(u"GET"_qs, u"/api/slow"_qs, {.cancellation = cancellation});
    // Waits until the service has the request. Cancelling sooner could end in
    // ApiRequestCancelledException, as in the tests above, because nothing would have been opened
    // yet.
    ASSERT_TRUE(f.service.requests().waitFor(1));

    cancellation->cancel();
    const auto result = runTask(std::move(call));
    // The reply is held until the result is in, so the failure must come from the cancel and not
    // from an answer.
    f.service.release();
    EXPECT_TRUE(dynamic_cast<const NetworkException*>(result.failure().get())) << result.failure()->toString().toStdString();
}

TEST(SendRequestTest, RefusedConnectionIsANetworkFailureWithoutTheQuery)
{
    ApiFixture f;
    // Points at a loopback port on which the test starts no service, so the connection fails
    // before there is a reply.
    BaseApiClient closed(ApiClientConfig{.host = u"127.0.0.1"_qs, .port = 9, .scheme = u"http"_qs}, {}, f.deviceInfo,
                         f.appInfo, f.clock, {});
    const auto result = runTask(closed.sendRequest(u"GET"_qs, u"/api/x"_qs, {.queryParams = QueryParams{{u"token"_qs, u"secret"_qs}}}));
    ASSERT_TRUE(dynamic_cast<const NetworkException*>(result.failure().get()));
    // A query can carry credentials, and failure texts are easily printed or logged, so its values
    // must stay out of them.
    EXPECT_FALSE(result.failure()->toString().contains(u"secret"_qs)) << result.failure()->toString().toStdString();
}

// The two fixtures differ only in the certificate passed to the first, so the refusal of the
// second comes down to trust and not to the route or transport.
TEST(SendRequestTest, HttpsWorksOnlyWithTheTrustedTestCertificate)
{
    test::ApiFixture trusting(test::FakeService::Transport::Https, {test::TestCertificate::instance().certificate});
    trusting.service.route("GET", "/api/n", ServiceReply::envelope({{"n", 1}}));
    const auto ok = runTask(trusting.client.sendRequest<std::optional<qint64>>(readNumber, u"GET"_qs, u"/api/n"_qs));
    ASSERT_TRUE(ok.ok()) << ok.failure()->toString().toStdString();
    EXPECT_EQ(ok.value(), 1);

    test::ApiFixture wary(test::FakeService::Transport::Https);
    wary.service.route("GET", "/api/n", ServiceReply::envelope({{"n", 1}}));
    const auto refused = runTask(wary.client.sendRequest<std::optional<qint64>>(readNumber, u"GET"_qs, u"/api/n"_qs));
    EXPECT_TRUE(dynamic_cast<const NetworkException*>(refused.failure().get()));
}

} // namespace
} // namespace vantoro
