/*
 * Checks how the coordinator follows a job over its event stream, with polling as the fallback,
 * and how a finished import is acknowledged and dismissed. observe() gives a running import with
 * one open stream and polls that repeat its state, so changes come from what a test feeds into
 * current(). Ending a stream leads to a timed reopening, measured by reopenedAfter(), or to giving
 * up. Acknowledging must come before dismissing, and it calls the service just for a finished job
 * that the service has.
 */
#include "application/resume_import/import_fixture.h"
#include "support/pending.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::apiFailure;
using test::jobOf;
using test::Pending;
using Status = ResumeImportJobStatus;

class ResumeImportStreamFixture : public test::ImportFixture {
protected:
    // A running import whose polls keep answering the same state, with its stream open.
    QString observe()
    {
        const QString requestId = reachJob(jobOf({}, 41, Status::running));
        // The repeated answer has the version the session already holds, so these polls keep the
        // import alive without changing it.
        server.jobs.respond = [requestId](qint64) -> std::optional<Result<ResumeImportJob>> {
            return Ok{jobOf(requestId, 41, Status::running)};
        };
        EXPECT_EQ(server.streams.size(), 1U);
        return requestId;
    }

    // Refers to the newest stream. After a reopening it has to be called again, since a kept
    // reference would still feed the old stream.
    [[nodiscard]] StreamController<ResumeImportStreamEvent>& current() { return server.streams.back().events; }

    // True when the stream is opened again exactly `delay` after now.
    ::testing::AssertionResult reopenedAfter(std::chrono::milliseconds delay)
    {
        // Compares the number of streams opened so far; closed ones stay in the list, so each
        // reopening adds exactly one.
        const size_t before = server.streams.size();
        clock.advance(delay - 1ms);
        if (server.streams.size() != before)
            return ::testing::AssertionFailure() << "reopened before " << delay.count() << " ms";
        clock.advance(1ms);
        if (server.streams.size() != before + 1)
            return ::testing::AssertionFailure() << "not reopened at " << delay.count() << " ms";
        return ::testing::AssertionSuccess();
    }
};

using ResumeImportStreamTest = ResumeImportStreamFixture;

TEST_F(ResumeImportStreamTest, QuickFailuresWaitLongerEachTimeThenGiveUpWhilePollingGoesOn)
{
    const QString requestId = observe();
    // The wait doubles from 750 ms and is capped at 8 s, where doubling 6'000 would give 12'000.
    for (const int delay : {750, 1'500, 3'000, 6'000, 8'000}) {
        current().addError(apiFailure(503).error);
        ASSERT_TRUE(reopenedAfter(std::chrono::milliseconds(delay)));
    }
    // The first stream and five reopenings make six; the failure of the sixth is the one after
    // which the stream is given up.
    current().addError(apiFailure(503).error);
    const int polls = server.jobs.count();

    clock.advance(1min);
    EXPECT_EQ(server.streams.size(), 6U);
    EXPECT_GT(server.jobs.count(), polls);
    // Streams that ended with an error are cancelled too, so none is left open on the service's
    // side.
    for (const auto& opened : server.streams)
        EXPECT_TRUE(*opened.cancelled);

    // From here polls wait for a hand-given answer, which lets the test show that a poll still
    // finishes the import after the stream is given up.
    server.jobs.respond = {};
    clock.advance(5s);
    // Picks the newest poll by its index; version 2 lets the failed state win over the known
    // version 1.
    ASSERT_TRUE(server.jobs.answerAt(server.jobs.count() - 1, Ok{jobOf(requestId, 41, Status::failed, 2)}));
    EXPECT_EQ(session(requestId).phase(), ResumeImportClientPhase::failed);
}

TEST_F(ResumeImportStreamTest, StatesOnTheStreamMergeOnlyForTheirRequestAndPushThePollBack)
{
    const QString requestId = observe();
    // Uses up 3 s of the 5 s wait for the next poll.
    clock.advance(3s);

    // Job id 41 matches and version 9 is higher, yet the state belongs to another request and must
    // be ignored.
    current().add(ResumeImportJobStreamEvent{jobOf(u"someone-else"_qs, 41, Status::succeeded, 9)});
    EXPECT_EQ(session(requestId).job()->version, 1);
    current().add(ResumeImportJobStreamEvent{jobOf(requestId, 41, Status::running, 2)});
    EXPECT_EQ(session(requestId).job()->version, 2);

    // The wait starts again at the accepted state: the poll comes 3 s + 5 s = 8 s after the start,
    // not at 5 s.
    clock.advance(5s - 1ms);
    EXPECT_EQ(server.jobs.count(), 0);
    clock.advance(1ms);
    EXPECT_EQ(server.jobs.count(), 1);
}

struct StreamEndCase {
    const char* name;
    // The end of the second stream: a failure with this status (0: none), or its end.
    int status;
    // Takes precedence over `status`: when true the stream closes normally and no failure is sent.
    bool ends;
    bool previewFirst;
    // How long the second stream stays open before it ends.
    std::chrono::milliseconds lived;
    // None when the stream is given up.
    std::optional<std::chrono::milliseconds> reopenedAfter;
};

class ResumeImportStreamEndTest : public ResumeImportStreamFixture,
                                  public ::testing::WithParamInterface<StreamEndCase> { };

TEST_P(ResumeImportStreamEndTest, OnlyRetryableEndsAreReopenedAndHealthyOnesStartTheCountAgain)
{
    const StreamEndCase& row = GetParam();
    const QString requestId = observe();
    // One failure is counted before the row's own end. The next wait therefore tells the outcomes
    // apart: 1'500 ms if the count goes on, 750 ms if it started again.
    current().addError(apiFailure(503).error);
    ASSERT_TRUE(reopenedAfter(750ms));

    if (row.previewFirst) {
        current().add(ResumeImportPreviewStreamEvent{
            .eventId = u"3-0"_qs, .preview = {.kind = ResumeImportPreviewKind::reset, .generation = 3}});
    }
    clock.advance(row.lived);
    if (row.ends)
        current().close();
    else if (row.status == 0)
        current().addError(makeFailure<StorageException>(u"connection reset"_qs));
    else
        current().addError(apiFailure(row.status).error);

    if (!row.reopenedAfter) {
        // Far beyond the longest reopening wait of 8 s, so a reopening still planned would be
        // seen.
        clock.advance(1min);
        EXPECT_EQ(server.streams.size(), 2U);
        return;
    }
    ASSERT_TRUE(reopenedAfter(*row.reopenedAfter));
    EXPECT_EQ(server.streams.back().jobId, 41);
    // A reopened stream continues after the last preview event received; without one it starts
    // with no event id.
    EXPECT_EQ(server.streams.back().lastEventId,
              row.previewFirst ? std::optional(u"3-0"_qs) : std::optional<QString>());
    EXPECT_EQ(session(requestId).phase(), ResumeImportClientPhase::processing);
}

// Statuses 408, 425, 429 and 503, a failure without a status and a normal end are retried. 400,
// 401, 404 and also 501 are final, so not every 5xx status is retried. A preview event, or 12 s of
// life, is enough to start the count again.
INSTANTIATE_TEST_SUITE_P(Ends, ResumeImportStreamEndTest,
                         ::testing::Values(StreamEndCase{"Unavailable", 503, false, false, 0ms, 1'500ms},
                                           StreamEndCase{"RequestTimeout", 408, false, false, 0ms, 1'500ms},
                                           StreamEndCase{"TooEarly", 425, false, false, 0ms, 1'500ms},
                                           StreamEndCase{"TooManyRequests", 429, false, false, 0ms, 1'500ms},
                                           StreamEndCase{"NoStatus", 0, false, false, 0ms, 1'500ms},
                                           StreamEndCase{"Ended", 0, true, false, 0ms, 1'500ms},
                                           StreamEndCase{"AfterAPreview", 503, false, true, 0ms, 750ms},
                                           StreamEndCase{"AfterTwelveSeconds", 0, false, false, 12s, 750ms},
                                           StreamEndCase{"BadRequest", 400, false, false, 0ms, std::nullopt},
                                           StreamEndCase{"Unauthorized", 401, false, false, 0ms, std::nullopt},
                                           StreamEndCase{"NotFound", 404, false, false, 0ms, std::nullopt},
                                           StreamEndCase{"NotImplemented", 501, false, false, 0ms, std::nullopt}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

using ResumeImportAcknowledgeTest = ResumeImportStreamFixture;

TEST_F(ResumeImportAcknowledgeTest, FinishedJobIsAcknowledgedOnceThenDismissed)
{
    const QString requestId = reachJob(jobOf({}, 41, Status::failed));
    coordinator->dismiss(requestId);
    ASSERT_TRUE(coordinator->sessionForRequest(requestId)) << "an unseen import stays";

    const Pending<bool> first(test::finished(coordinator->acknowledge(requestId)));
    // Made while the first acknowledgement is still unanswered; it joins that request instead of
    // sending another.
    const Pending<bool> second(test::finished(coordinator->acknowledge(requestId)));
    EXPECT_EQ(server.acknowledgements.count(), 1);
    // The mark is set once the service has answered, not when the request is sent.
    EXPECT_FALSE(session(requestId).acknowledged());
    server.acknowledgements.answer(Ok{jobOf(requestId, 41, Status::failed, 2)});

    EXPECT_TRUE(first.done() && second.done());
    EXPECT_TRUE(session(requestId).acknowledged());
    coordinator->dismiss(requestId);
    EXPECT_TRUE(coordinator->sessions().isEmpty());
}

TEST_F(ResumeImportAcknowledgeTest, OnlyFinishedImportsOfALiveCoordinatorAreAcknowledged)
{
    const QString running = observe();
    // Completes at once and changes nothing, since the job is still running.
    EXPECT_TRUE(Pending<bool>(test::finished(coordinator->acknowledge(running))).done());
    EXPECT_FALSE(session(running).acknowledged());

    server.jobs.respond = [running](qint64) -> std::optional<Result<ResumeImportJob>> {
        return Ok{jobOf(running, 41, Status::succeeded, 2)};
    };
    // The next poll is due after 5 s and brings the finished state, so the import could now be
    // acknowledged if the coordinator were not disposed.
    clock.advance(5s);
    ASSERT_TRUE(session(running).isTerminal());
    coordinator->dispose();
    const Pending<bool> late(test::finished(coordinator->acknowledge(running)));

    EXPECT_TRUE(late.done());
    EXPECT_EQ(server.acknowledgements.count(), 0);
}

TEST_F(ResumeImportAcknowledgeTest, ImportFailedOnTheDeviceIsAcknowledgedWithoutARequest)
{
    // This file name makes the import fail before any job exists, so there is nothing to
    // acknowledge at the service.
    const QString requestId = begin(u"cv.doc"_qs);
    ASSERT_TRUE(session(requestId).isTerminal());

    EXPECT_TRUE(Pending<bool>(test::finished(coordinator->acknowledge(requestId))).done());

    EXPECT_TRUE(session(requestId).acknowledged());
    EXPECT_EQ(server.acknowledgements.count(), 0);
}

} // namespace
} // namespace vantoro
