/*
 * Runs the client's two kinds of event stream against a fake service. The raw request hands on
 * events as they come, turns a rejected reply into an ApiError and runs the session hooks on a
 * 401. The typed request posts a JSON body, converts each event's data with a given function and
 * passes a rejection on untouched, without hooks. Both return a stream together with a cancel(),
 * and the tests collect values, errors and the end of the stream before checking them.
 */
#include "data/services/api/api_error.h"
#include "utils/network_exception.h"
#include "utils/sse_client/sse_response_exception.h"

#include "api_test_fixture.h"
#include "support/collected_stream.h"
#include "support/run_task.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::ApiFixture;
using test::Collected;
using test::ServiceReply;

// Gives null both when there was no error and when the first one has another type. The pointer
// belongs to the failure in the vector and must not outlive it.
template<typename E>
const E* firstErrorAs(const std::vector<Failure>& errors)
{
    return errors.empty() ? nullptr : dynamic_cast<const E*>(errors.front().get());
}

ServiceReply jsonReply(int status, std::string body)
{
    ServiceReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

TEST(RawSseRequestTest, DeliversEventsAndSendsTheStreamHeaders)
{
    ApiFixture f;
    f.service.route("GET", "/api/resume/import/events",
                    ServiceReply::events({"id: 1\ndata: a\n\n", "event: done\ndata: b\n\n"}));
    Collected<SseEvent> events(f.client.sendRawSseRequest(u"/api/resume/import/events"_qs, u"41"_qs).stream);
    ASSERT_TRUE(events.waitUntilDone());

    ASSERT_EQ(events.values.size(), 2U);
    EXPECT_EQ(events.values[0].data, u"a"_qs);
    EXPECT_EQ(events.values[0].id, u"1"_qs);
    EXPECT_EQ(events.values[1].event, u"done"_qs);
    EXPECT_TRUE(events.errors.empty());
    const auto sent = f.service.requests().all().at(0);
    EXPECT_EQ(sent.header("Accept"), "text/event-stream");
    EXPECT_EQ(sent.header("Cache-Control"), "no-cache");
    // The second argument of the request becomes this header; the other raw tests pass no value
    // for it.
    EXPECT_EQ(sent.header("Last-Event-ID"), "41");
    EXPECT_EQ(sent.header("authorization"), "Bearer tok-123");
    EXPECT_EQ(sent.header("X-App-Biz"), "interview");
}

TEST(RawSseRequestTest, RejectedStreamBecomesApiErrorWithBusinessCodeFromBody)
{
    // Pairs each reply body with the business code expected from it. Only a whole number under
    // "code" in an object counts, so 7.0 gives 7, while 7.5, the string "7", an array and text
    // that is not JSON all give 0.
    const std::pair<std::string, qint64> bodies[] = {
        {R"({"code":4003})", 4003}, {R"({"code":7.0})", 7}, {R"({"code":7.5})", 0},
        {R"({"code":"7"})", 0},     {R"([7])", 0},           {"not json", 0},
    };
    for (const auto& [body, code] : bodies) {
        // A fresh fixture for each body keeps routes and hook log from carrying over.
        ApiFixture f;
        f.service.route("GET", "/api/events", jsonReply(200, body));
        Collected<SseEvent> events(f.client.sendRawSseRequest(u"/api/events"_qs, std::nullopt).stream);
        ASSERT_TRUE(events.waitUntilDone()) << body;
        const auto* api = firstErrorAs<ApiError>(events.errors);
        ASSERT_NE(api, nullptr) << body;
        // A 200 can still be a rejection, because the reply holds something other than an event
        // stream.
        EXPECT_EQ(api->httpStatusCode(), 200);
        EXPECT_EQ(api->businessCode(), code) << body;
        EXPECT_EQ(api->response(), QString::fromStdString(body));
        EXPECT_TRUE(f.hooks.isEmpty());
    }
}

TEST(RawSseRequestTest, Status401RunsTheSessionHooksFirst)
{
    ApiFixture f;
    f.service.route("GET", "/api/events", jsonReply(401, R"({"code":401})"));
    Collected<SseEvent> events(f.client.sendRawSseRequest(u"/api/events"_qs, std::nullopt).stream);
    ASSERT_TRUE(events.waitUntilDone());
    // The list comparison fixes the order as well: the session is signed out before the login page
    // is asked for.
    EXPECT_EQ(f.hooks, (QStringList{u"logout"_qs, u"login"_qs}));
    const auto* api = firstErrorAs<ApiError>(events.errors);
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->httpStatusCode(), 401);
    EXPECT_EQ(api->businessCode(), 401);
}

TEST(RawSseRequestTest, CutConnectionEndsTheStreamWithANetworkFailureAfterTheEvents)
{
    ApiFixture f;
    // The service sends one whole event and then cuts the connection. That event must still be
    // delivered, and the cut must show as an error and not pass for a normal end.
    f.service.route("GET", "/api/events", ServiceReply::events({"data: a\n\n"}, ServiceReply::Ending::Abort));
    Collected<SseEvent> events(f.client.sendRawSseRequest(u"/api/events"_qs, std::nullopt).stream);
    ASSERT_TRUE(events.waitUntilDone());
    EXPECT_EQ(events.values.size(), 1U);
    ASSERT_EQ(events.errors.size(), 1U);
    EXPECT_NE(firstErrorAs<NetworkException>(events.errors), nullptr) << events.errors[0]->toString().toStdString();
}

TEST(RawSseRequestTest, CancelBeforeHeadersAreReadyNeverOpens)
{
    ApiFixture f;
    f.headersGate.emplace();
    auto response = f.client.sendRawSseRequest(u"/api/events"_qs, std::nullopt);
    Collected<SseEvent> events(response.stream);
    // The request is still waiting for its headers here, so the cancellation has to be remembered
    // until the gate opens on the next line.
    test::runTask(response.cancel());
    f.headersGate->complete(true);

    // A cancelled stream must still report its end, or a listener would wait for ever.
    ASSERT_TRUE(events.waitUntilDone());
    EXPECT_TRUE(events.values.empty());
    EXPECT_TRUE(events.errors.empty());
    EXPECT_EQ(f.service.requests().size(), 0U);
}

TEST(RawSseRequestTest, CancelOfAnOpenStreamEndsIt)
{
    ApiFixture f;
    // The service leaves the reply open after the event, so the stream cannot end by itself and
    // the end seen below comes from cancel().
    f.service.route("GET", "/api/events", ServiceReply::events({"data: a\n\n"}, ServiceReply::Ending::Hang));
    auto response = f.client.sendRawSseRequest(u"/api/events"_qs, std::nullopt);
    Collected<SseEvent> events(response.stream);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.values.empty(); }, 5000));

    test::runTask(response.cancel());
    // Checked without another wait: once the cancel task has finished, the end must already have
    // been delivered.
    EXPECT_TRUE(events.done);
    EXPECT_TRUE(events.errors.empty());
    // Lets the service finish the reply it is still holding open.
    f.service.release();
}

Result<qint64> readN(const Json& data)
{
    // at() throws when "n" is missing, so a bad event reaches the client as an exception and not
    // as a returned failure.
    return Ok{data.at("n").get<qint64>()};
}

TEST(StreamRequestTest, PostsTheBodyAndConvertsEachEventGoingOnPastBadOnes)
{
    ApiFixture f;
    // Event 1 gives 1; "oops" is not JSON and {"m":2} has no "n", so each gives an error; the last
    // gives 3 although it has an event name. That makes two values and two errors, and no bad
    // event ends the stream.
    f.service.route("POST", "/api/interview/written_exam_question/v3",
                    ServiceReply::events({"data: {\"n\":1}\n\n", "data: oops\n\n", "data: {\"m\":2}\n\n",
                                          "event: end\ndata: {\"n\":3}\n\n"}));
    Collected<qint64> values(f.client.sendStreamRequest<qint64>(Json{{"question", "两数之和"}}, readN).stream);
    ASSERT_TRUE(values.waitUntilDone());

    EXPECT_EQ(values.values, (std::vector<qint64>{1, 3}));
    ASSERT_EQ(values.errors.size(), 2U);
    const auto sent = f.service.requests().all().at(0);
    // Both sides are compared as parsed JSON, so spacing or escaping of the non-ASCII text makes
    // no difference.
    EXPECT_EQ(Json::parse(sent.body), (Json{{"question", "两数之和"}}));
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    EXPECT_EQ(sent.header("authorization"), "Bearer tok-123");
}

TEST(StreamRequestTest, RejectionIsPassedOnAsItIsWithoutSessionHooks)
{
    ApiFixture f;
    f.service.route("POST", "/api/interview/written_exam_question/v3", jsonReply(401, R"({"code":401})"));
    Collected<qint64> values(f.client.sendStreamRequest<qint64>(Json::object(), readN).stream);
    ASSERT_TRUE(values.waitUntilDone());

    // The same 401 that a raw request turns into an ApiError arrives here as the stream client's
    // own exception.
    const auto* rejected = firstErrorAs<SseResponseException>(values.errors);
    ASSERT_NE(rejected, nullptr);
    EXPECT_EQ(rejected->toString(), u"SseResponseException(statusCode: 401, contentType: application/json)"_qs);
    EXPECT_TRUE(f.hooks.isEmpty());
}

TEST(StreamRequestTest, CancelBeforeHeadersAreReadyNeverOpens)
{
    ApiFixture f;
    f.headersGate.emplace();
    auto response = f.client.sendStreamRequest<qint64>(Json::object(), readN);
    Collected<qint64> values(response.stream);
    test::runTask(response.cancel());
    f.headersGate->complete(true);

    ASSERT_TRUE(values.waitUntilDone());
    EXPECT_EQ(f.service.requests().size(), 0U);
}

} // namespace
} // namespace vantoro
