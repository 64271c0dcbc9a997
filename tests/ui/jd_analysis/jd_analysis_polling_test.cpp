/*
 * Follows one attempt on a hand-driven clock and counts the requests, so waits can be checked to
 * the millisecond without real time passing. A follow looks at once, sets a timer for the next
 * look and ends when the attempt is finished, after five failures in a row, after 26 minutes or on
 * disposal. Details are scripted before the clock moves, because a look reads what is set at that
 * moment; an unscripted one stays open.
 */
#include "jd_analysis_view_model_fixture.h"

namespace vantoro::test {
namespace {

using namespace std::chrono_literals;
using JdAnalysisPollingTest = JdAnalysisViewModelFixture;

TEST_F(JdAnalysisPollingTest, AFollowedAttemptIsLookedAtEveryTwoSecondsUntilItEndsThenTheListOnce)
{
    setDetail(8, Status::queued);
    runTask(model.load());
    runTask(model.selectAttempt(8));
    const int listsBefore = repository.lists.count();

    model.pollAttemptUntilTerminal(8);
    // One request came from selectAttempt() and one from the follow's immediate first look.
    EXPECT_EQ(repository.details.count(), 2);
    clock.advance(1'999ms);
    EXPECT_EQ(repository.details.count(), 2);
    setDetail(8, Status::running);
    clock.advance(1ms);
    EXPECT_EQ(repository.details.count(), 3);
    EXPECT_EQ(model.selectedAttempt()->status, Status::running);

    setDetail(8, Status::failed);
    clock.advance(2s);
    EXPECT_EQ(model.selectedAttempt()->status, Status::failed);
    EXPECT_FALSE(model.isFollowing());
    EXPECT_EQ(repository.lists.count(), listsBefore + 1);
    clock.advance(10s);
    // Two requests at the start plus the looks at 2 s and 4 s make 4; after the end no timer asks
    // again.
    EXPECT_EQ(repository.details.count(), 4);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(JdAnalysisPollingTest, ARestartSupersedesALookInFlightWhichThenNeitherArmsNorChangesAnything)
{
    runTask(model.load());
    model.pollAttemptUntilTerminal(8); // waits: no detail scripted
    ASSERT_EQ(repository.details.waiting(), 1);

    // Scripted only now, so the second follow is answered at once while the first look still
    // waits.
    setDetail(8, Status::running);
    model.pollAttemptUntilTerminal(8);
    EXPECT_EQ(clock.pendingTimers(), 1);
    const int before = notifications;

    // The superseded look ends with the attempt done: it is nobody's answer.
    repository.details.answerAt(0, Ok{ScriptedJdAnalysisRepository::detail(8, Status::succeeded)});
    // A late answer from the old follow must neither notify nor arm a second timer, or two chains
    // of looks would run side by side.
    EXPECT_EQ(notifications, before);
    EXPECT_TRUE(model.isFollowing());
    EXPECT_EQ(clock.pendingTimers(), 1);
    clock.advance(2s);
    EXPECT_EQ(repository.details.count(), 3);
    EXPECT_TRUE(model.isFollowing());
}

TEST_F(JdAnalysisPollingTest, TheUsersOtherChoiceStaysWhileTheFollowedAttemptRunsOn)
{
    setDetail(8, Status::queued);
    setDetail(5, Status::succeeded);
    // The attempt is put into the list so the rail has a row whose status the looks can update.
    listed.prepend({.attemptId = 8, .status = Status::queued});
    runTask(model.load());
    runTask(model.selectAttempt(8));
    model.pollAttemptUntilTerminal(8);
    runTask(model.selectAttempt(5));

    setDetail(8, Status::running);
    clock.advance(2s);
    EXPECT_EQ(shownId(), 5);
    // The rail learns the followed attempt's state all the same.
    EXPECT_EQ(model.attempts().front().status, Status::running);

    setDetail(8, Status::succeeded);
    const int lists = repository.lists.count();
    clock.advance(2s);
    EXPECT_EQ(shownId(), 5);
    EXPECT_FALSE(model.isFollowing());
    EXPECT_EQ(repository.lists.count(), lists + 1);
}

TEST_F(JdAnalysisPollingTest, ANewAnalysisKeepsTheFollowedAttemptOffTheForm)
{
    setDetail(8, Status::running);
    runTask(model.load());
    runTask(model.selectAttempt(8));
    model.pollAttemptUntilTerminal(8);
    // Clears the selection but not the follow, so a look that succeeds later must not bring the
    // attempt back over the form.
    model.startNewAnalysis();

    clock.advance(2s);
    EXPECT_EQ(model.selectedAttempt(), std::nullopt);
    EXPECT_TRUE(model.isFollowing());
}

// The first look fails at once and the four waits add up to 30 s, so the fifth failure falls at 30
// s and ends the follow. Resuming looks again immediately and clears the reason for the stop.
TEST_F(JdAnalysisPollingTest, FailedLooksBackOffAndFiveInARowStopTheFollowUntilRefresh)
{
    runTask(model.load());
    failDetail(8);
    model.pollAttemptUntilTerminal(8);
    EXPECT_EQ(repository.details.count(), 1);

    // After failures 1 to 4 the next look waits 2, 4, 8 and 16 s.
    for (const auto wait : {2s, 4s, 8s, 16s}) {
        const int looks = repository.details.count();
        clock.advance(wait - 1ms);
        EXPECT_EQ(repository.details.count(), looks) << wait.count();
        clock.advance(1ms);
        EXPECT_EQ(repository.details.count(), looks + 1) << wait.count();
    }
    EXPECT_FALSE(model.isFollowing());
    EXPECT_EQ(model.followStop(), JdAnalysisFollowStop::failures);
    EXPECT_EQ(model.stoppedAttemptId(), 8);
    EXPECT_TRUE(model.lastError().has_value());
    clock.advance(5min);
    EXPECT_EQ(repository.details.count(), 5);

    setDetail(8, Status::succeeded);
    model.resumeStoppedFollow();
    EXPECT_EQ(repository.details.count(), 6);
    EXPECT_EQ(model.followStop(), JdAnalysisFollowStop::none);
    EXPECT_FALSE(model.isFollowing());
}

TEST_F(JdAnalysisPollingTest, ALookThatSucceedsAfterFailuresStartsTheBackOffAgain)
{
    runTask(model.load());
    failDetail(8);
    model.pollAttemptUntilTerminal(8);
    clock.advance(2s);
    clock.advance(4s);
    ASSERT_EQ(repository.details.count(), 3);
    setDetail(8, Status::running);
    // Looks fail at 0, 2 and 6 s and succeed at 14 s. The next look comes at 16 s, as the fifth
    // request; had the longer wait been kept, it would come later.
    clock.advance(8s);
    failDetail(8);
    clock.advance(2s);
    EXPECT_EQ(repository.details.count(), 5);
    EXPECT_TRUE(model.isFollowing());
}

TEST_F(JdAnalysisPollingTest, AFollowEndsAfterTwentySixMinutesAndTheHeaderCanSaySo)
{
    setDetail(8, Status::running);
    runTask(model.load());
    model.pollAttemptUntilTerminal(8);

    clock.advance(25min + 59s);
    EXPECT_TRUE(model.isFollowing());
    clock.advance(2s);
    EXPECT_FALSE(model.isFollowing());
    EXPECT_EQ(model.followStop(), JdAnalysisFollowStop::timedOut);
    EXPECT_EQ(model.stoppedAttemptId(), 8);
    // At one look every 2 s, 26 minutes hold 780 looks, and the immediate first makes 781.
    EXPECT_LE(repository.details.count(), 26 * 30 + 1);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(JdAnalysisPollingTest, ACreationIsFollowedEvenWhenSelectingTheNewAttemptFailed)
{
    runTask(model.load());
    model.setDraftText(u"JD"_qs);
    failDetail(9);
    repository.creates.script(Ok{JdAnalysisCreateResult{.attemptId = 9, .status = Status::queued}});
    runTask(model.createAnalysis());

    EXPECT_TRUE(model.isFollowing());
    EXPECT_EQ(model.followedAttemptId(), 9);
    setDetail(9, Status::running);
    // A first failed look also waits 2 s, so this one step reaches the next look, which selects
    // attempt 9 and clears the error.
    clock.advance(2s);
    // The attempt asked for shows once a look succeeds.
    EXPECT_EQ(shownId(), 9);
    EXPECT_EQ(model.lastError(), std::nullopt);
}

TEST_F(JdAnalysisPollingTest, ACreationReportedFinishedIsNotFollowed)
{
    runTask(model.load());
    model.setDraftText(u"JD"_qs);
    setDetail(9, Status::succeeded);
    repository.creates.script(Ok{JdAnalysisCreateResult{.attemptId = 9, .status = Status::succeeded}});
    runTask(model.createAnalysis());

    EXPECT_FALSE(model.isFollowing());
    // The one request is the selection of the new attempt; a follow would have added another.
    EXPECT_EQ(repository.details.count(), 1);
}

TEST_F(JdAnalysisPollingTest, DisposingStopsTheFollow)
{
    setDetail(8, Status::running);
    runTask(model.load());
    model.pollAttemptUntilTerminal(8);
    model.dispose();
    clock.advance(10s);
    EXPECT_EQ(repository.details.count(), 1);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

} // namespace
} // namespace vantoro::test
