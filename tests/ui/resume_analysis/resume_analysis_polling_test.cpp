/*
 * Tests how the analysis view model follows a running attempt: how often it fetches, when it gives
 * up, what counts as an interruption and which late answers it drops. A test first calls
 * following(), which loads a model on a running attempt, then answerPolls(), which swaps in a
 * scripted queue of answers. Polls fire when the test advances the virtual clock, and their times
 * land in fetchedAt. Once the queue is empty a fetch stays waiting, and the test can answer it
 * later by its index.
 */
#include "resume_analysis_view_model_fixture.h"
#include "support/pending.h"
#include "utils/general_exception.h"

#include <deque>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using AttemptStatus = ResumeAnalysisAttemptStatus;
using test::analysisAttempt;
using test::analysisDetail;
using test::finished;
using test::Pending;

class ResumeAnalysisPollingTest : public test::ResumeAnalysisViewModelFixture {
protected:
    // A view model showing running attempt 7, its first fetch done at the clock's start.
    std::unique_ptr<ResumeAnalysisViewModel> following(qint64 attemptId = 7)
    {
        listed = {analysisAttempt(attemptId, AttemptStatus::running, 100)};
        serveDetail(attemptId, AttemptStatus::running);
        // An earlier answerPolls() in the same test may still be installed, and its queue would
        // record this load or leave it waiting, so the map is put back first.
        answerDetailsFromMap();
        auto model = make();
        // The repository counts calls across the models of one test, so the check has to be
        // relative.
        const qsizetype fetchesBefore = repository.details.count();
        Pending loading(finished(model->load()));
        EXPECT_TRUE(loading.done());
        EXPECT_EQ(repository.details.count(), fetchesBefore + 1);
        return model;
    }

    // Every later fetch answers with the next outcome, or waits when none is left.
    void answerPolls(std::deque<Result<ResumeAnalysisAttemptDetail>> outcomes)
    {
        // The queue sits behind a shared pointer so that the lambda can pop from it without being
        // mutable, and copies of the lambda would still draw from one queue.
        repository.details.respond = [this, queue = std::make_shared<decltype(outcomes)>(std::move(outcomes))](
                                         const qint64&) -> std::optional<Result<ResumeAnalysisAttemptDetail>> {
            // Recorded before the queue is looked at, so a fetch that is left waiting counts too.
            fetchedAt.append(clock.elapsedMs());
            if (queue->empty())
                return std::nullopt;
            Result<ResumeAnalysisAttemptDetail> next = queue->front();
            queue->pop_front();
            return next;
        };
    }

    static Result<ResumeAnalysisAttemptDetail> running(qint64 id = 7)
    {
        return Ok{analysisDetail(id, AttemptStatus::running)};
    }
    static Result<ResumeAnalysisAttemptDetail> down()
    {
        return Error{test::ScriptedResumeAnalysisRepository::offline()};
    }

    // Clock readings in milliseconds, taken by the answerPolls() responder. The load inside
    // following() is not among them, since the map answers that one.
    QList<qint64> fetchedAt;
};

TEST_F(ResumeAnalysisPollingTest, FetchesEverySecondThenEveryThreeThenEveryFive)
{
    const auto model = following();
    // A hundred answers outlast the 66 fetches that fit into 150 s, so none is left waiting.
    std::deque<Result<ResumeAnalysisAttemptDetail>> always(100, running());
    answerPolls(std::move(always));
    clock.advance(150s);
    ASSERT_GE(fetchedAt.size(), 3);
    QList<qint64> gaps;
    for (qsizetype i = 1; i < fetchedAt.size(); ++i)
        gaps.append(fetchedAt[i] - fetchedAt[i - 1]);
    EXPECT_EQ(fetchedAt.first(), 1'000);
    EXPECT_EQ(fetchedAt.count(30'000), 1);
    EXPECT_EQ(fetchedAt.count(33'000), 1) << "armed at 30 s: the three-second phase";
    EXPECT_EQ(fetchedAt.count(120'000), 1);
    EXPECT_EQ(fetchedAt.count(125'000), 1) << "armed at 120 s: the five-second phase";
    // Fetches fall at 1 to 30 s, at 33 to 120 s and at 125 to 150 s. The first 30 have 29 gaps
    // between them, then come 90 / 3 = 30 gaps and 30 / 5 = 6 gaps.
    EXPECT_EQ(gaps.count(1'000), 29);
    EXPECT_EQ(gaps.count(3'000), 30);
    EXPECT_EQ(gaps.count(5'000), 6);
    EXPECT_FALSE(model->pollingIssue());
}

TEST_F(ResumeAnalysisPollingTest, GivesUpFollowingAfterTwentySixMinutes)
{
    // The limit is 26 * 60 = 1,560 s. A running answer at 1,559 s still arms a timer, while one at
    // 1,560 s ends following at once.
    for (const auto& [answeredAt, armed] : {std::pair{1'559s, true}, std::pair{1'560s, false}}) {
        SCOPED_TRACE(answeredAt.count());
        const auto model = following();
        const int fetches = repository.details.count();
        answerPolls({});
        clock.advance(1s);
        ASSERT_EQ(repository.details.count(), fetches + 1) << "the first poll is held";
        // One second has already passed, so the held answer arrives exactly answeredAt after this
        // model began to follow.
        clock.advance(answeredAt - 1s);
        repository.details.answerAt(repository.details.count() - 1, running());
        EXPECT_EQ(clock.pendingTimers() == 1, armed);
        EXPECT_EQ(model->pollingIssue().has_value(), !armed);
        // In the 1,559 s case this carries the armed timer past the limit, where it must end in
        // the timeout rather than in another fetch.
        clock.advance(5s);
        EXPECT_EQ(repository.details.count(), fetches + 1) << "no fetch past the limit";
        ASSERT_TRUE(model->pollingIssue());
        EXPECT_EQ(model->pollingIssue()->kind, ResumeAnalysisIssueKind::pollingTimedOut);
        EXPECT_FALSE(model->pollingIssue()->error);
        EXPECT_EQ(clock.pendingTimers(), 0);
        model->dispose();
    }
}

TEST_F(ResumeAnalysisPollingTest, OnlyThreeFailuresInARowEndFollowing)
{
    {
        const auto model = following();
        // The success in second place resets the count. Failures in a row run 1, 0, 1, 2, 0 and
        // never reach three.
        answerPolls({down(), running(), down(), down(), running()});
        clock.advance(5s);
        EXPECT_EQ(fetchedAt.size(), 5);
        EXPECT_FALSE(model->pollingIssue());
        model->dispose();
    }
    fetchedAt.clear();
    const auto model = following();
    const Failure third = makeFailure<GeneralException>(u"third"_qs);
    // The third failure differs from the first two, so the check below shows which one the issue
    // keeps. The running answer stays in the queue for the retry.
    answerPolls({down(), down(), Error{third}, running()});
    clock.advance(10s);
    EXPECT_EQ(fetchedAt.size(), 3);
    ASSERT_TRUE(model->pollingIssue());
    EXPECT_EQ(model->pollingIssue()->kind, ResumeAnalysisIssueKind::pollingInterrupted);
    EXPECT_EQ(model->pollingIssue()->error, third);
    EXPECT_EQ(model->issue()->kind, ResumeAnalysisIssueKind::pollingInterrupted);

    // Retrying follows it afresh.
    model->pollAttemptUntilTerminal(7);
    EXPECT_FALSE(model->pollingIssue());
    EXPECT_EQ(model->pollElapsed(), 0ms);
    clock.advance(1s);
    EXPECT_EQ(fetchedAt.size(), 4);
}

TEST_F(ResumeAnalysisPollingTest, AFinishedAttemptIsReportedOnceAndRefreshesTheList)
{
    const auto model = following();
    const qsizetype listsBefore = repository.lists.count();
    // The refresh is sent but left waiting, so the failed status seen in the list below can only
    // come from the fetched detail.
    serveLists = false;
    answerPolls({running(), Ok{analysisDetail(7, AttemptStatus::failed)}});
    clock.advance(10s);
    EXPECT_EQ(fetchedAt.size(), 2);
    EXPECT_EQ(analytics.actions().count(u"analysis_completed"_qs), 1);
    const AnalyticsProperties completed = analytics.lastEvent(u"analysis_completed"_qs);
    EXPECT_EQ(completed.value(u"attempt_id"_qs).toLongLong(), 7);
    EXPECT_EQ(completed.value(u"status"_qs).toString(), u"failed"_qs);
    EXPECT_EQ(completed.value(u"resume_id"_qs).toLongLong(), test::kResume);
    EXPECT_EQ(repository.lists.count(), listsBefore + 1);
    EXPECT_EQ(model->selectedAttempt()->status, AttemptStatus::failed);
    EXPECT_EQ(model->attempts().first().status, AttemptStatus::failed) << "listed as the detail says";
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(ResumeAnalysisPollingTest, ComingBackFromTheBackgroundLooksOnceAtOnce)
{
    const auto model = following();
    answerPolls({running(), running()});
    model->resumePolling();
    EXPECT_TRUE(fetchedAt.isEmpty()) << "never paused: nothing to resume";

    model->pausePolling();
    clock.advance(30min);
    EXPECT_TRUE(fetchedAt.isEmpty());
    model->resumePolling();
    // The fetch happens inside resumePolling(), with no clock advance. The attempt is still
    // running after 30 minutes, past the 26-minute limit, so this one look ends in the timeout.
    EXPECT_EQ(fetchedAt, (QList<qint64>{30 * 60 * 1000}));
    ASSERT_TRUE(model->pollingIssue());
    EXPECT_EQ(model->pollingIssue()->kind, ResumeAnalysisIssueKind::pollingTimedOut);

    // An attempt that finished meanwhile is found instead.
    fetchedAt.clear();
    const auto another = following(8);
    // The same 30 minutes pass here, but a finished answer wins over the time limit.
    answerPolls({Ok{analysisDetail(8, AttemptStatus::succeeded)}});
    another->pausePolling();
    clock.advance(30min);
    another->resumePolling();
    EXPECT_FALSE(another->pollingIssue());
    EXPECT_EQ(another->selectedAttempt()->status, AttemptStatus::succeeded);
}

TEST_F(ResumeAnalysisPollingTest, FollowsOnlyTheAttemptLastChosen)
{
    const auto model = following(7);
    listed.append(analysisAttempt(9, AttemptStatus::running, 50));
    answerPolls({});
    clock.advance(1s);
    // Call 0 was the load and call 1 is this poll, which is why the late answer below goes to
    // index 1.
    ASSERT_EQ(repository.details.count(), 2) << "attempt 7's poll is held";

    clock.advance(10s);
    Pending choosing(finished(model->selectAttempt(9)));
    repository.details.answerAt(repository.details.count() - 1, running(9));
    // The clock has moved on 11 s by now, yet the elapsed time counts from the new choice and not
    // from attempt 7.
    EXPECT_EQ(model->pollElapsed(), 0ms);
    repository.details.answerAt(1, Ok{analysisDetail(7, AttemptStatus::succeeded)});
    EXPECT_FALSE(analytics.actions().contains(u"analysis_completed"_qs)) << "a late answer for 7 is dropped";

    clock.advance(1s);
    EXPECT_EQ(repository.details.last(), 9);
}

TEST_F(ResumeAnalysisPollingTest, AnAttemptOfAnotherResumeStopsFollowing)
{
    const auto model = following();
    // The attempt id matches but the resume does not. That is reported as an action issue, not a
    // polling issue, and no timer remains.
    answerPolls({Ok{analysisDetail(7, AttemptStatus::running, 202)}});
    clock.advance(1s);
    EXPECT_EQ(model->actionIssue()->kind, ResumeAnalysisIssueKind::attemptResumeMismatch);
    EXPECT_FALSE(model->pollingIssue());
    EXPECT_EQ(clock.pendingTimers(), 0);
}

} // namespace
} // namespace vantoro
