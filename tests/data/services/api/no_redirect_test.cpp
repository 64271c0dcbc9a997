// A redirect is an answer like every other status but 200: the client never follows it.

#include "api_test_fixture.h"
#include "data/services/api/api_error.h"
#include "support/run_task.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::ApiFixture;
using test::runTask;
using test::ServiceReply;

constexpr int kRedirects[] = {301, 302, 307, 308};

// A redirect to a route that answers `target` to any method.
void redirect(ApiFixture& f, const std::string& method, const std::string& path, int status, const ServiceReply& target)
{
    ServiceReply moved;
    moved.status = status;
    // The address is absolute and leads back to the same service, so a client that followed it
    // would get the target's successful answer and its second request would be recorded.
    moved.headers = {{"Location", f.service.baseUrl().toString().toStdString() + "/api/elsewhere"}};
    // The body says code 0, so the failure has to come from the status and not from the body.
    moved.body = R"({"code":0})";
    f.service.route(method, path, moved);
    // Following a 301 or 302 may turn a POST into a GET, while 307 and 308 keep the method, so
    // both methods lead to the target.
    for (const char* any : {"GET", "POST"})
        f.service.route(any, "/api/elsewhere", target);
}

TEST(NoRedirectTest, ARequestAnsweredWithARedirectIsAnApiErrorAndIsSentOnce)
{
    for (const int status : kRedirects) {
        SCOPED_TRACE(status);
        ApiFixture f;
        redirect(f, "POST", "/api/items", status, ServiceReply::envelope({{"n", 1}}));
        const auto result
            = runTask(f.client.sendRequest(u"POST"_qs, u"/api/items"_qs, {.jsonBody = Json{{"title", "a"}}}));

        // The cast gives null for a failure of another type, so the assertion below covers both a
        // success and a wrong kind of failure.
        const auto* api = result.error() ? dynamic_cast<const ApiError*>(result.failure().get()) : nullptr;
        ASSERT_NE(api, nullptr);
        EXPECT_EQ(api->httpStatusCode(), status);
        EXPECT_EQ(api->businessCode(), 0);
        EXPECT_EQ(f.service.requests().size(), 1U);
    }
}

TEST(NoRedirectTest, AnEventStreamAnsweredWithARedirectEndsWithAnApiError)
{
    for (const int status : kRedirects) {
        SCOPED_TRACE(status);
        ApiFixture f;
        redirect(f, "GET", "/api/events", status, ServiceReply::events({"data: followed\n\n"}));
        std::vector<Failure> errors;
        int events = 0;
        bool done = false;
        // The callbacks write to the locals above by reference; these are declared first and so
        // outlive the subscription.
        const StreamSubscription subscription
            = f.client.sendRawSseRequest(u"/api/events"_qs, std::nullopt)
                  .stream.listen({
                      .onData = [&events](const SseEvent&) { ++events; },
                      .onError = [&errors](const Failure& failure) { errors.push_back(failure); },
                      .onDone = [&done] { done = true; },
                  });
        ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, 5000));

        // The redirect's target would have delivered one event, so a count of 0 shows that its
        // stream was not read.
        EXPECT_EQ(events, 0);
        ASSERT_EQ(errors.size(), 1U);
        const auto* api = dynamic_cast<const ApiError*>(errors.front().get());
        ASSERT_NE(api, nullptr);
        EXPECT_EQ(api->httpStatusCode(), status);
        EXPECT_EQ(f.service.requests().size(), 1U);
    }
}

} // namespace
} // namespace vantoro
