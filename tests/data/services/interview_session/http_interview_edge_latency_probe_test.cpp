/*
 * Drives the latency probe against a fake HTTP service while a virtual clock supplies the time,
 * which makes the expected durations exact. One measurement sends four requests in turn, drops the
 * first as a warm-up and reports the shortest of the other three, or no value if none of them is
 * answered. The timed tests start a measurement, wait for a request to arrive, move the clock and
 * then release the held reply, so that order sets the measured time. The rest cover request
 * headers, refused addresses and closing.
 */
#include "data/services/interview_session/http_interview_edge_latency_probe.h"
#include "data/services/interview_session/interview_edge_latency.h"
#include "domain/models/interview/interview_printers.h"
#include "support/fake_service.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::FakeService;
using test::RecordedRequest;
using test::runTask;
using test::ServiceReply;
using test::VirtualClock;
using Measurement = Result<std::optional<std::chrono::microseconds>>;
// How long the server takes to answer one attempt on the virtual clock; none: never.
using AnswerDelay = std::optional<std::chrono::milliseconds>;

// 2026-01-01 09:00 UTC, where the virtual clock starts, in microseconds since 1970.
const QString kStartMicros = u"1767258000000000"_qs;

struct ProbeFixture {
    FakeService service;
    VirtualClock clock;
    // Works on the clock declared above it, so it is built after that clock and destroyed before
    // it.
    HttpInterviewEdgeLatencyProbe probe{HttpClientFactory(), clock};

    [[nodiscard]] QString address(const QString& pathAndQuery) const
    {
        return service.baseUrl().toString() + pathAndQuery;
    }

    // Answers the attempts from `first` on in turn, each after its delay, while the measurement runs.
    void answerAttempts(const std::vector<AnswerDelay>& delays, std::size_t first = 0)
    {
        // The clock moves once the request has arrived; moved earlier, the delay would not count
        // towards that attempt. The wait is for a running total: with first = 1 and i = 0 it wants
        // two requests.
        for (std::size_t i = 0; i < delays.size(); ++i) {
            ASSERT_TRUE(service.requests().waitFor(first + i + 1)) << "attempt " << first + i;
            if (delays[i]) {
                clock.advance(*delays[i]);
                service.release();
            } else {
                // Three seconds is the probe's full limit for one attempt, so this attempt times
                // out and the next request can follow.
                clock.advance(3s);
            }
        }
    }
};

std::optional<qint64> micros(const Measurement& measurement)
{
    // A failed measurement and one without an answer both become no value here, so a test that
    // must tell them apart checks ok() itself.
    if (!measurement.ok() || !measurement.value())
        return std::nullopt;
    return measurement.value()->count();
}

ServiceReply heldReply(int status)
{
    ServiceReply reply;
    reply.status = status;
    reply.body = "pong";
    // The service keeps the reply back until release(), which leaves room to move the clock
    // between request and answer.
    reply.holdBeforeAnswering = true;
    return reply;
}

TEST(HttpInterviewEdgeLatencyProbeTest, ShortestMeasuredAttemptAfterOneWarmUp)
{
    struct Case {
        const char* name;
        int status;
        std::vector<AnswerDelay> delays; // the warm-up, then three measured attempts
        std::optional<qint64> expectedMicros;
    };
    // In the first case the 10 ms warm-up is dropped and the timed-out attempt gives nothing, so
    // the shorter of 120 and 80 ms wins: 80'000 microseconds. In the second, 70 ms is the least of
    // 90, 70 and 95.
    const Case cases[] = {
        {"the warm-up never counts, even when fastest", 200, {10ms, 120ms, std::nullopt, 80ms}, 80'000},
        {"an error status is still an answer", 503, {50ms, 90ms, 70ms, 95ms}, 70'000},
        {"a node that never answers", 200, {std::nullopt, std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeFixture f;
        f.service.route("GET", "/ping", heldReply(c.status));

        // The measurement is under way before runTask is called, as answerAttempts waits for its
        // requests; runTask then collects the result.
        auto measuring = f.probe.measure(f.address(u"/ping"_qs));
        f.answerAttempts(c.delays);
        const Measurement measured = runTask(std::move(measuring));

        ASSERT_TRUE(measured.ok()) << measured.failure()->toString().toStdString();
        EXPECT_EQ(micros(measured), c.expectedMicros);
        // Attempts that time out count too: one warm-up and three measured, with no early stop.
        EXPECT_EQ(f.service.requests().size(), 4U);
    }
}

TEST(HttpInterviewEdgeLatencyProbeTest, AnAttemptGivesUpAtThreeSecondsOfVirtualTime)
{
    ProbeFixture f;
    f.service.route("GET", "/ping", heldReply(200));
    auto measuring = f.probe.measure(f.address(u"/ping"_qs));
    ASSERT_TRUE(f.service.requests().waitFor(1));

    // 2999 ms leaves the attempt's timer pending, and one more millisecond makes the 3000 that end
    // it.
    f.clock.advance(2999ms);
    EXPECT_EQ(f.clock.pendingTimers(), 1); // the warm-up still waits for its answer
    f.clock.advance(1ms);

    // Starts at 1 because the warm-up was the first request. Of 40 ms, a timeout and 25 ms, the
    // last is shortest.
    f.answerAttempts({40ms, std::nullopt, 25ms}, 1);
    EXPECT_EQ(micros(runTask(std::move(measuring))), 25'000);
}

TEST(HttpInterviewEdgeLatencyProbeTest, RequestsAreUncachedAndCarryNoCredentials)
{
    // Both replies invite more traffic: a 401 asks for credentials and a 302 names another
    // address. Each also sets a cookie that a later request could send back.
    ProbeFixture f;
    ServiceReply challenge;
    challenge.status = 401;
    challenge.headers = {{"WWW-Authenticate", R"(Basic realm="nodes")"}, {"Set-Cookie", "sid=secret; Path=/"}};
    f.service.enqueue("GET", "/ping", challenge);
    ServiceReply redirect;
    redirect.status = 302;
    redirect.headers = {{"Location", f.address(u"/elsewhere"_qs).toStdString()}, {"Set-Cookie", "sid=again"}};
    f.service.route("GET", "/ping", redirect);

    // User info that a challenge could be answered with, and a query that stays.
    QUrl withUser(f.address(u"/ping?a=1#top"_qs));
    withUser.setUserInfo(u"probe-user:probe-secret"_qs);
    const Measurement first = runTask(f.probe.measure(withUser.toString()));
    const Measurement second = runTask(f.probe.measure(f.address(u"/ping"_qs)));

    EXPECT_EQ(micros(first), 0); // answered at once on a clock that stands still
    EXPECT_EQ(micros(second), 0);
    const std::vector<RecordedRequest> requests = f.service.requests().all();
    ASSERT_EQ(requests.size(), 8U); // no retry with credentials, no redirect followed
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordedRequest& request = requests[i];
        const QString query = i < 4 ? u"a=1&"_qs : QString();
        // The counter runs on across both measurements: i = 2 asks for
        // /ping?a=1&_=1767258000000000-2 and i = 5 for /ping?_=1767258000000000-5. With the clock
        // standing still, the counter alone keeps these addresses apart. The #top fragment is not
        // sent.
        EXPECT_EQ(QString::fromStdString(request.target),
                  u"/ping?"_qs + query + u"_="_qs + kStartMicros + u'-' + QString::number(i));
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.header("Cache-Control"), "no-store, no-cache");
        EXPECT_EQ(request.header("Pragma"), "no-cache");
        EXPECT_FALSE(request.header("Authorization"));
        EXPECT_FALSE(request.header("Cookie"));
    }
}

TEST(HttpInterviewEdgeLatencyProbeTest, OnlyHttpAddressesAreMeasured)
{
    ProbeFixture f;
    f.service.route("GET", "/ping", ServiceReply{});
    const QString port = QString::number(f.service.baseUrl().port());
    // Other schemes, an http address without a host, a bare path and a null string. All but the
    // last carry a token, so the check below can show that the error text does not repeat it.
    const QString refused[] = {
        u"ws://127.0.0.1:"_qs + port + u"/refused?token=secret"_qs,
        u"ftp://127.0.0.1:"_qs + port + u"/refused?token=secret"_qs,
        u"file:///refused?token=secret"_qs,
        u"http:///refused?token=secret"_qs,
        u"/refused?token=secret"_qs,
        QString(),
    };
    for (const QString& address : refused) {
        SCOPED_TRACE(address.toStdString());
        const Measurement measured = runTask(f.probe.measure(address));
        ASSERT_TRUE(measured.error());
        EXPECT_TRUE(dynamic_cast<const FormatException*>(measured.failure().get()));
        EXPECT_FALSE(measured.failure()->toString().contains(u"secret"_qs));
    }

    // A measurement that does reach the service shows that nothing else did before it.
    EXPECT_TRUE(micros(runTask(f.probe.measure(f.address(u"/ping"_qs)))).has_value());
    // The refused addresses that name this port use /refused, so a request from one of them would
    // show up here by its path.
    for (const RecordedRequest& request : f.service.requests().all())
        EXPECT_EQ(request.path, "/ping");
}

TEST(HttpInterviewEdgeLatencyProbeTest, ClosedProbeRefusesWithoutARequest)
{
    ProbeFixture f;
    // Closing twice is allowed, and the probe stays closed.
    f.probe.close();
    f.probe.close();

    const Measurement measured = runTask(f.probe.measure(f.address(u"/ping"_qs)));

    ASSERT_TRUE(measured.error());
    EXPECT_EQ(measured.failure()->toString(), u"InterviewEdgeLatencyProbe is closed"_qs);
    EXPECT_EQ(f.service.requests().size(), 0U);
}

TEST(HttpInterviewEdgeLatencyProbeTest, ClosingDuringAMeasurementEndsItWithoutWaiting)
{
    ProbeFixture f;
    f.service.route("GET", "/ping", heldReply(200));
    auto measuring = f.probe.measure(f.address(u"/ping"_qs));
    // Makes sure that close() falls in the middle of an attempt whose reply is still held.
    ASSERT_TRUE(f.service.requests().waitFor(1));

    f.probe.close();

    // The limit is real time. The virtual clock is not moved, so a measurement that waited for its
    // own timeout would not finish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return measuring.isReady(); }, 5000));
    const Measurement measured = runTask(std::move(measuring));
    ASSERT_TRUE(measured.ok());
    // Closing midway gives a successful result without a value, unlike measure() on a closed
    // probe, which fails.
    EXPECT_FALSE(measured.value());
    EXPECT_EQ(f.clock.elapsedMs(), 0);
    EXPECT_EQ(f.service.requests().size(), 1U);
}

TEST(HttpInterviewEdgeLatencyProbeTest, UnreachableOnlyWhenMeasuredWithoutAnAnswer)
{
    using Phase = InterviewEdgeLatencyPhase;
    // A missing duration alone does not mean unreachable: a latency not yet measured, or still
    // being measured, has none either.
    EXPECT_FALSE(InterviewEdgeLatency{}.isUnreachable());
    EXPECT_FALSE((InterviewEdgeLatency{.phase = Phase::measuring, .duration = {}}.isUnreachable()));
    EXPECT_FALSE((InterviewEdgeLatency{.phase = Phase::measured, .duration = 80ms}.isUnreachable()));
    EXPECT_TRUE((InterviewEdgeLatency{.phase = Phase::measured, .duration = {}}.isUnreachable()));
}

} // namespace
} // namespace vantoro
