/*
 * Drives an import to job 41 against the scripted service, answers its polls with 404 or 503, and
 * checks when the client gives the import up. Nothing moves by itself: advancing the fake clock
 * makes a poll due, the test answers it through `server.jobs`, and the session is then read back
 * by request id. A 404 ends the import at once and clears its stored record. Repeated 503s end an
 * import recovered after a restart, which keeps its record, while one followed since its creation
 * goes on retrying.
 */
#include "application/resume_import/import_fixture.h"
#include "support/pending.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::apiFailure;
using test::finished;
using test::jobOf;
using test::Pending;
using Phase = ResumeImportClientPhase;
using Status = ResumeImportJobStatus;

// Expected both after a 404 and after the last allowed 503, so the text alone does not tell the
// two apart.
const QString kJobLost = u"导入任务已失效，请重新导入"_qs;

// Imports whose job the service stopped answering for: they end as failed imports the user
// can put away, and a new import starts instead of following them.
class ResumeImportLostJobTest : public test::ImportFixture {
protected:
    // A failed import is seen, put away, and leaves room for a new one.
    void expectPutAwayAndReplaced(const QString& requestId)
    {
        const int acknowledgementsBefore = server.acknowledgements.count();
        EXPECT_TRUE(Pending<bool>(finished(coordinator->acknowledge(requestId))).done());
        EXPECT_EQ(server.acknowledgements.count(), acknowledgementsBefore) << "the service no longer has the job";
        EXPECT_TRUE(session(requestId).acknowledged());
        // The order matters: dismiss() leaves an import in place until it has been acknowledged.
        coordinator->dismiss(requestId);
        EXPECT_FALSE(coordinator->sessionForRequest(requestId));

        // With no active session left, begin() has nothing to return to and must hand out a new
        // request id.
        EXPECT_FALSE(coordinator->activeSession());
        const QString next = begin();
        EXPECT_NE(next, requestId);
        EXPECT_EQ(session(next).phase(), Phase::preparing);
    }

    void expectFailedAsLost(const QString& requestId)
    {
        // The service last reported the job as running, so displayStatus() has to follow the
        // client's failure rather than that state.
        const ResumeImportSession failed = session(requestId);
        EXPECT_EQ(failed.phase(), Phase::failed);
        EXPECT_EQ(failed.displayStatus(), Status::failed);
        EXPECT_EQ(failed.messageText(), kJobLost);
        EXPECT_FALSE(failed.retrying()) << "a failure must not read as a retry";
    }

    // After a restart with an accepted record of job 41, the import waits for its first poll.
    QString restartWithAcceptedRecord()
    {
        const QString requestId = reachJob(jobOf({}, 41, Status::running));
        // The scripted service lists no recoverable jobs by default, so the restarted coordinator
        // learns of job 41 from the stored record.
        restart();
        m_signedIn.emplace(signIn());
        EXPECT_EQ(server.jobs.waiting(), 1);
        return requestId;
    }

    // Kept as a member so that the sign-in outlives restartWithAcceptedRecord(), which returns
    // while the recovery poll is still unanswered.
    std::optional<Pending<bool>> m_signedIn;
};

TEST_F(ResumeImportLostJobTest, JobTheServiceNoLongerKnowsEndsAsFailedAndStopsBeingFollowed)
{
    const QString requestId = reachJob(jobOf({}, 41, Status::running, 1, 2'000));
    ASSERT_EQ(server.streams.size(), 1U);
    clock.advance(2s);
    ASSERT_EQ(server.jobs.waiting(), 1);

    ASSERT_TRUE(server.jobs.answer(apiFailure(404, 404)));

    expectFailedAsLost(requestId);
    EXPECT_TRUE(*server.streams.back().cancelled);
    EXPECT_FALSE(stored()) << "a restart must not bring the lost job back";
    EXPECT_TRUE(log.contains(u"Resume import job is no longer known"_qs)) << log.lines().join(u'\n').toStdString();
    const int polls = server.jobs.count();
    // Twice the longest wait between polls (30 s), so a poll still scheduled would show up in the
    // count.
    clock.advance(60s);
    EXPECT_EQ(server.jobs.count(), polls);
    expectPutAwayAndReplaced(requestId);
}

TEST_F(ResumeImportLostJobTest, NewJobUnderTheLostJobsIdIsFollowedAsTheNewImport)
{
    const QString lost = reachJob(jobOf({}, 41, Status::running, 1, 2'000));
    clock.advance(2s);
    ASSERT_TRUE(server.jobs.answer(apiFailure(404, 404)));
    ASSERT_EQ(session(lost).phase(), Phase::failed);

    // The service started over and hands out the same job id again.
    const QString next = reachJob(jobOf({}, 41, Status::queued, 1, 2'000));
    clock.advance(2s);
    ASSERT_EQ(server.jobs.waiting(), 1);
    // Same job id as the lost import, but the answer carries the new request id and version 2,
    // above the known 1, so it must reach the new session and leave the failed one alone.
    ASSERT_TRUE(server.jobs.answer(Ok{jobOf(next, 41, Status::running, 2, 2'000)}));

    EXPECT_EQ(session(next).phase(), Phase::processing);
    EXPECT_FALSE(session(next).retrying());
    EXPECT_EQ(session(lost).phase(), Phase::failed);
}

TEST_F(ResumeImportLostJobTest, RecoveredJobTheServiceNoLongerKnowsEndsAsFailed)
{
    const QString requestId = restartWithAcceptedRecord();

    // The recovery poll is already waiting, so no clock step is needed before the answer.
    ASSERT_TRUE(server.jobs.answer(apiFailure(404, 404)));

    expectFailedAsLost(requestId);
    EXPECT_FALSE(stored());
    clock.advance(60s);
    EXPECT_EQ(server.jobs.waiting(), 0);
    expectPutAwayAndReplaced(requestId);
}

TEST_F(ResumeImportLostJobTest, RecoveredJobThatNeverAnswersIsGivenUpButKeepsItsRecord)
{
    const QString requestId = restartWithAcceptedRecord();

    // With a limit of N this loop answers N - 1 failures, each of which must still read as a
    // retry; the answer after the loop is the Nth and ends the import.
    for (int attempt = 1; attempt < ResumeImportCoordinator::kUnresolvedJobAttempts; ++attempt) {
        ASSERT_TRUE(server.jobs.answer(apiFailure(503)));
        EXPECT_TRUE(session(requestId).retrying()) << "attempt " << attempt;
        // Up to the next poll only: a poll left unanswered for 10 s counts as one more failure.
        for (int second = 0; second < 30 && server.jobs.waiting() == 0; ++second)
            clock.advance(1s);
    }
    ASSERT_TRUE(server.jobs.answer(apiFailure(503)));

    expectFailedAsLost(requestId);
    const int polls = server.jobs.count();
    clock.advance(60s);
    EXPECT_EQ(server.jobs.count(), polls);
    // Unlike a 404, a run of 503s does not prove the job gone, so the record has to survive the
    // failed session.
    const auto record = stored();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->jobId, 41) << "the service may still know the job; the next start asks again";
    expectPutAwayAndReplaced(requestId);
}

TEST_F(ResumeImportLostJobTest, KnownJobWhoseServiceIsUnreachableKeepsBeingFollowed)
{
    const QString requestId = reachJob(jobOf({}, 41, Status::running, 1, 2'000));
    // Twice the limit for unresolved jobs, to show that it does not apply to a job this
    // coordinator has known since its creation.
    for (int attempt = 0; attempt < 2 * ResumeImportCoordinator::kUnresolvedJobAttempts; ++attempt) {
        // Steps to the next poll second by second; 30 steps cover the longest wait, and stopping
        // at once keeps the poll from timing out.
        for (int second = 0; second < 30 && server.jobs.waiting() == 0; ++second)
            clock.advance(1s);
        ASSERT_TRUE(server.jobs.answer(apiFailure(503))) << "attempt " << attempt;
    }
    EXPECT_EQ(session(requestId).phase(), Phase::processing);
    EXPECT_TRUE(session(requestId).retrying());
}

} // namespace
} // namespace vantoro
