/*
 * Checks to the millisecond how long the coordinator waits between attempts, and that a burst of
 * preview events causes one notification. Each back-off row picks one of three kinds of request;
 * firstAttempt() brings the import to it, fail() and nextAttemptAfter() then alternate, and
 * succeed() ends the run. The helpers rely on exactly one attempt waiting for an answer whenever
 * fail() or succeed() is called, and nextAttemptAfter() leaves the clock at the moment that
 * attempt is made.
 */
#include "application/resume_import/import_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::apiFailure;
using test::jobOf;
using Phase = ResumeImportClientPhase;
using Status = ResumeImportJobStatus;

// Selects the scripted calls a row works on: `jobs` for poll, `lookups` for lookup and `resumes`
// for resumeRead.
enum class Attempt { poll, lookup, resumeRead };

struct BackOffCase {
    const char* name;
    Attempt attempt;
    // The waits after each failure in a row, in milliseconds.
    std::vector<int> delays;
    // The phase after the attempt that follows the last delay has succeeded.
    Phase phaseOnSuccess;
};

class ResumeImportBackOffTest : public test::ImportFixture, public ::testing::WithParamInterface<BackOffCase> {
protected:
    // Brings an import to its first attempt of the row's kind.
    QString firstAttempt(Attempt attempt)
    {
        switch (attempt) {
        case Attempt::poll: {
            const QString requestId = reachJob(jobOf({}, 41, Status::running, 1, 2'000));
            // The job advises 2'000 ms, so the first poll comes due here; the other two kinds send
            // their first attempt without any clock step.
            clock.advance(2s);
            return requestId;
        }
        case Attempt::lookup: {
            const QString requestId = reachCreate();
            // A 503 on create leaves open whether the job exists, so the coordinator asks for it
            // by request id.
            server.creates.answer(apiFailure(503));
            return requestId;
        }
        case Attempt::resumeRead:
            // The job is already finished when it is created, so reading the imported resume
            // starts right away.
            return reachJob(jobOf({}, 41, Status::succeeded, 1, 1'500));
        }
        return {};
    }

    [[nodiscard]] int attempts(Attempt attempt) const
    {
        switch (attempt) {
        case Attempt::poll:
            return server.jobs.count();
        case Attempt::lookup:
            return server.lookups.count();
        case Attempt::resumeRead:
            return server.resumes.count();
        }
        return 0;
    }

    // A failed ASSERT_TRUE leaves this function only; the calling test goes on. The function must
    // return void for the macro to compile.
    void fail(Attempt attempt)
    {
        switch (attempt) {
        case Attempt::poll:
            ASSERT_TRUE(server.jobs.answer(apiFailure(503)));
            break;
        case Attempt::lookup:
            ASSERT_TRUE(server.lookups.answer(apiFailure(503)));
            break;
        case Attempt::resumeRead:
            ASSERT_TRUE(server.resumes.answer(apiFailure(503)));
            break;
        }
    }

    void succeed(Attempt attempt, const QString& requestId)
    {
        switch (attempt) {
        case Attempt::poll:
            // Version 2 is above the version 1 the session holds; an equal version would not be
            // merged.
            ASSERT_TRUE(server.jobs.answer(Ok{jobOf(requestId, 41, Status::running, 2, 2'000)}));
            break;
        case Attempt::lookup:
            ASSERT_TRUE(server.lookups.answer(Ok{jobOf(requestId, 41, Status::queued)}));
            break;
        case Attempt::resumeRead:
            ASSERT_TRUE(server.resumes.answer(Ok{Thread{.id = u"941"_qs, .title = u"简历"_qs, .resume = Resume{}}}));
            break;
        }
    }

    // True when the next attempt comes exactly `delay` after now.
    ::testing::AssertionResult nextAttemptAfter(Attempt attempt, std::chrono::milliseconds delay)
    {
        // For a delay of 2'000 ms the count must be unchanged after 1'999 ms and exactly one
        // higher 1 ms later, so early, late and doubled attempts all fail.
        const int before = attempts(attempt);
        clock.advance(delay - 1ms);
        if (attempts(attempt) != before)
            return ::testing::AssertionFailure() << "came before " << delay.count() << " ms";
        clock.advance(1ms);
        if (attempts(attempt) != before + 1)
            return ::testing::AssertionFailure() << "did not come at " << delay.count() << " ms";
        return ::testing::AssertionSuccess();
    }
};

TEST_P(ResumeImportBackOffTest, FailuresInARowStretchTheWaitUntilOneSucceeds)
{
    const BackOffCase& row = GetParam();
    const QString requestId = firstAttempt(row.attempt);
    ASSERT_EQ(attempts(row.attempt), 1);
    EXPECT_FALSE(session(requestId).retrying());

    // Each pass leaves a new attempt waiting, which the next fail() answers, or succeed() after
    // the last delay.
    for (const int delay : row.delays) {
        fail(row.attempt);
        EXPECT_TRUE(session(requestId).retrying());
        EXPECT_TRUE(nextAttemptAfter(row.attempt, std::chrono::milliseconds(delay)));
    }
    succeed(row.attempt, requestId);

    EXPECT_FALSE(session(requestId).retrying());
    EXPECT_EQ(session(requestId).phase(), row.phaseOnSuccess);
}

// Each wait doubles the one before and is capped at 30 s: 2, 4, 8, 16, then 30 instead of 32. The
// resume read starts from the 1'500 ms its job advises: 1.5, 3, 6, 12, 24, then 30 instead of 48.
INSTANTIATE_TEST_SUITE_P(
    Attempts, ResumeImportBackOffTest,
    ::testing::Values(
        BackOffCase{"Poll", Attempt::poll, {2'000, 4'000, 8'000, 16'000, 30'000, 30'000}, Phase::processing},
        BackOffCase{
            "UnknownCreateLookup", Attempt::lookup, {2'000, 4'000, 8'000, 16'000, 30'000, 30'000}, Phase::queued},
        BackOffCase{"ImportedResumeRead",
                    Attempt::resumeRead,
                    {1'500, 3'000, 6'000, 12'000, 24'000, 30'000},
                    Phase::completed}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ResumeImportBackOffTest, SuccessfulPollBringsBackTheJobsOwnPace)
{
    const QString requestId = firstAttempt(Attempt::poll);
    fail(Attempt::poll);
    ASSERT_TRUE(nextAttemptAfter(Attempt::poll, 2s));
    fail(Attempt::poll);
    ASSERT_TRUE(nextAttemptAfter(Attempt::poll, 4s));

    succeed(Attempt::poll, requestId);
    EXPECT_TRUE(nextAttemptAfter(Attempt::poll, 2s));
    // Two failures came before the success. Had the count gone on, this third one would wait 8 s;
    // a fresh count gives 2 s again.
    fail(Attempt::poll);
    EXPECT_TRUE(nextAttemptAfter(Attempt::poll, 2s));
}

using ResumeImportPreviewTest = test::ImportFixture;

TEST_F(ResumeImportPreviewTest, PreviewBurstIsToldOnce)
{
    const QString requestId = reachJob(jobOf({}, 41, Status::running));
    ASSERT_EQ(server.streams.size(), 1U);
    auto& events = server.streams.front().events;
    // Reaching the job has already notified, so the burst is measured against this count.
    const int notified = notifications;

    QString expected;
    // The notification delay runs from this event, the first of the burst.
    events.add(ResumeImportPreviewStreamEvent{.eventId = u"1-0"_qs,
                                              .preview = {.kind = ResumeImportPreviewKind::reset, .generation = 1}});
    for (int sequence = 1; sequence < 10; ++sequence) {
        clock.advance(5ms);
        const QString delta = u"第%1段"_qs.arg(sequence);
        expected += delta;
        events.add(ResumeImportPreviewStreamEvent{
            .eventId = u"1-%1"_qs.arg(sequence),
            .preview
            = {.kind = ResumeImportPreviewKind::delta, .generation = 1, .sequence = sequence, .delta = delta}});
    }
    EXPECT_EQ(notifications, notified);

    // The nine deltas took 9 x 5 ms = 45 ms of the delay, and this stops 1 ms short of its end. A
    // delay restarted by each event would not be over 1 ms later.
    clock.advance(ResumeImportCoordinator::kPreviewNotifyDelay - 45ms - 1ms);
    EXPECT_EQ(notifications, notified);
    clock.advance(1ms);
    EXPECT_EQ(notifications, notified + 1);
    clock.advance(1s);
    EXPECT_EQ(notifications, notified + 1);
    EXPECT_EQ(session(requestId).previewText(), expected);
    EXPECT_EQ(session(requestId).preview()->lastEventId(), u"1-9"_qs);
}

} // namespace
} // namespace vantoro
