/*
 * Checks how the coordinator turns a paged list of attempts into one status per resume, and how
 * its flags, change notifications and call count move while it does so. The repository script
 * decides the timing: after `serve` or `fail` a call is answered at once, while after `hold` it
 * waits for `lists.answer`, which lets a test look at the state in mid-walk. The later tests
 * overlap refreshes, dispose of the coordinator or destroy it while a reply is outstanding, then
 * show that the late reply starts no page fetch and no timer.
 */
#include "summary_coordinator_fixture.h"

#include <memory>

namespace vantoro::test {
namespace {

using AttemptStatus = ResumeAnalysisAttemptStatus;
using Status = ResumeAnalysisResumeStatus;
using CoordinatorTest = SummaryCoordinatorFixture;

TEST_F(CoordinatorTest, AnIdThatIsNotAResumeIdReadsUnavailable)
{
    repository.serve({attempt(1, 12, AttemptStatus::succeeded, 1'000)});
    coordinator.load();
    ASSERT_TRUE(coordinator.hasLoaded());
    ASSERT_EQ(statusOf(u"12"_qs), Status::ready);

    // Parsing is strict: a space, a sign or a hex prefix makes the text unreadable, although " 12"
    // and "+12" contain the id of a resume that is ready. The last text has 19 digits and would
    // fit in a `qint64`, yet it is refused too.
    for (const QString& text : {u"abc"_qs, u"0"_qs, u"-1"_qs, u" 12"_qs, u"12 "_qs, u"+12"_qs, u"0x1"_qs, u""_qs,
                                u"1234567890123456789"_qs}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(statusOf(text), Status::unavailable);
        EXPECT_EQ(coordinator.summaryFor(text).status, Status::unavailable);
        EXPECT_FALSE(coordinator.summaryFor(text).latestSucceededAttempt);
    }
    // Eighteen digits are still read as an id. It has no attempts, so the answer is `none`, which
    // tells an unknown resume apart from unreadable text.
    EXPECT_EQ(statusOf(u"123456789012345678"_qs), Status::none);
}

TEST_F(CoordinatorTest, OnlyAFailureBeforeAnythingLoadedMakesRowsUnavailable)
{
    // Before the first load a valid id reads `none`; it takes a failed load to turn it into
    // `unavailable`.
    EXPECT_EQ(statusOf(u"12"_qs), Status::none);

    repository.fail();
    coordinator.load();
    EXPECT_EQ(statusOf(u"12"_qs), Status::unavailable);
    EXPECT_TRUE(coordinator.lastError());
    EXPECT_FALSE(coordinator.hasLoaded());
    EXPECT_FALSE(coordinator.isLoading());
    EXPECT_FALSE(coordinator.isRefreshing());

    repository.serve({attempt(1, 12, AttemptStatus::succeeded, 1'000)});
    coordinator.refresh();
    EXPECT_EQ(statusOf(u"12"_qs), Status::ready);
    // A successful walk also clears `unavailable` for resumes that have no attempts, not just for
    // those in the list.
    EXPECT_EQ(statusOf(u"13"_qs), Status::none);
    EXPECT_FALSE(coordinator.lastError());

    // Later failures keep the last good summaries.
    repository.fail();
    coordinator.refresh();
    EXPECT_TRUE(coordinator.lastError());
    EXPECT_TRUE(coordinator.hasLoaded());
    EXPECT_EQ(statusOf(u"12"_qs), Status::ready);
    EXPECT_EQ(coordinator.summaryFor(u"12"_qs).latestSucceededAttempt->attemptId, 1);
}

TEST_F(CoordinatorTest, ShowsLoadingOnlyForTheFirstLoadOrWhenAsked)
{
    repository.hold();
    coordinator.load();
    EXPECT_TRUE(coordinator.isLoading());
    EXPECT_TRUE(coordinator.isRefreshing());
    EXPECT_FALSE(coordinator.hasLoaded());
    // One notification marks the start of the walk and a second its end, so the count reaches 2
    // after the answer.
    EXPECT_EQ(changes.count(), 1);

    // An empty list is still a successful load: `hasLoaded` depends on the reply, not on finding
    // attempts.
    ASSERT_TRUE(repository.lists.answer(Ok{ResumeAnalysisAttemptList{}}));
    EXPECT_FALSE(coordinator.isLoading());
    EXPECT_FALSE(coordinator.isRefreshing());
    EXPECT_TRUE(coordinator.hasLoaded());
    EXPECT_EQ(changes.count(), 2);

    // With data already in place, the same call refreshes quietly: `isRefreshing` is set and
    // `isLoading` stays clear.
    coordinator.load();
    EXPECT_TRUE(coordinator.isRefreshing());
    EXPECT_FALSE(coordinator.isLoading());
    ASSERT_TRUE(repository.lists.answer(Error{ScriptedResumeAnalysisRepository::offline()}));

    coordinator.refresh(true);
    EXPECT_TRUE(coordinator.isLoading());
    ASSERT_TRUE(repository.lists.answer(Error{ScriptedResumeAnalysisRepository::offline()}));
    // A failure must not leave the flags set, or no refresh would ever run again.
    EXPECT_FALSE(coordinator.isLoading());
    EXPECT_FALSE(coordinator.isRefreshing());
    coordinator.refresh();
    // The four calls are two loads, the forced refresh and this last one, which could not have
    // started had the failures left a walk marked as running.
    EXPECT_EQ(calls(), 4);
}

// With two attempts to a page, the five attempts take three calls. Resume 1 has a report at 1,000
// and a failure at 2,000, hence `readyUpdateFailed`; resume 2 is running with an older report from
// page three, hence `updating`; resume 3 has only an abandoned attempt, which counts as failed.
TEST_F(CoordinatorTest, ReadsEveryPageWithoutAResumeFilterAndGroupsAttemptsPerResume)
{
    // Resume 1's failure comes a page after its report; the walk must see both.
    repository.serve({attempt(1, 1, AttemptStatus::succeeded, 1'000), attempt(2, 2, AttemptStatus::running, 1'500),
                      attempt(3, 3, AttemptStatus::abandoned, 1'200), attempt(4, 1, AttemptStatus::failed, 2'000),
                      attempt(5, 2, AttemptStatus::succeeded, 900)},
                     2);
    coordinator.load();

    ASSERT_EQ(calls(), 3);
    for (int i = 0; i < calls(); ++i) {
        EXPECT_EQ(repository.lists.argument(i).page, i + 1);
        EXPECT_FALSE(repository.lists.argument(i).resumeId);
    }
    EXPECT_EQ(statusOf(u"1"_qs), Status::readyUpdateFailed);
    EXPECT_EQ(statusOf(u"2"_qs), Status::updating);
    EXPECT_EQ(statusOf(u"3"_qs), Status::failed);
    EXPECT_EQ(statusOf(u"4"_qs), Status::none);
    EXPECT_TRUE(coordinator.hasActiveAttempts());
}

TEST_F(CoordinatorTest, ResumeIdsKeepTheReadableOnesAndNeitherFetchNorLimit)
{
    // The duplicate 3 collapses in the set, while "x" and "0" are dropped because they are not
    // resume ids.
    coordinator.setResumeIds({u"3"_qs, u"x"_qs, u"3"_qs, u"0"_qs});
    EXPECT_EQ(coordinator.resumeIds(), QSet<qint64>{3});
    EXPECT_EQ(calls(), 0);
    EXPECT_EQ(changes.count(), 0);

    repository.serve({attempt(1, 5, AttemptStatus::succeeded, 1'000)});
    coordinator.load();
    // Resume 5 is not in the set of ids, which holds only 3, yet its summary is available: the set
    // does not filter what the walk stores.
    EXPECT_EQ(statusOf(u"5"_qs), Status::ready);

    coordinator.setResumeIds({u"4"_qs, u"5"_qs});
    EXPECT_EQ(coordinator.resumeIds(), (QSet<qint64>{4, 5}));
    EXPECT_EQ(calls(), 1);
}

TEST_F(CoordinatorTest, OverlappingRefreshesMakeOneWalk)
{
    repository.hold();
    coordinator.refresh();
    coordinator.refresh(true);
    coordinator.load();
    EXPECT_EQ(calls(), 1);
    // The first refresh did not ask for the loading flag, and the calls that join its walk cannot
    // raise it or send another notification.
    EXPECT_FALSE(coordinator.isLoading());
    EXPECT_EQ(changes.count(), 1);

    ASSERT_TRUE(repository.lists.answer(
        Ok{ResumeAnalysisAttemptList{.attempts = {attempt(1, 1, AttemptStatus::queued)}, .totalPages = 1}}));
    ASSERT_TRUE(coordinator.hasActiveAttempts());

    // The timer's refresh, then the foreground and the list ask while it runs.
    clock.advance(2s);
    EXPECT_EQ(calls(), 2);
    coordinator.resume();
    coordinator.refresh();
    coordinator.load();
    EXPECT_EQ(calls(), 2);

    // The walk ends without an active attempt, so the third call below comes from the explicit
    // refresh and not from a timer.
    ASSERT_TRUE(repository.lists.answer(Ok{ResumeAnalysisAttemptList{}}));
    EXPECT_FALSE(coordinator.isRefreshing());
    coordinator.refresh();
    EXPECT_EQ(calls(), 3);
}

TEST_F(CoordinatorTest, AfterDisposeRepliesChangeNothingAndNobodyIsTold)
{
    repository.serve({attempt(1, 1, AttemptStatus::running, 1'000)});
    coordinator.load();
    ASSERT_EQ(clock.pendingTimers(), 1);

    repository.hold();
    coordinator.refresh(true);
    // Read once the refresh is under way, so that only something after `dispose` could move the
    // count.
    const int notified = changes.count();
    coordinator.dispose();
    EXPECT_EQ(clock.pendingTimers(), 0);

    // A page promising more: nothing further is fetched either.
    ASSERT_TRUE(repository.lists.answer(Ok{ResumeAnalysisAttemptList{
        .attempts = {attempt(1, 1, AttemptStatus::succeeded, 1'000), attempt(2, 2, AttemptStatus::failed, 1'000)},
        .totalPages = 2}}));
    EXPECT_EQ(calls(), 2);
    // Resume 1 keeps the status from before the disposal; the late reply would have made it
    // `ready`.
    EXPECT_EQ(statusOf(u"1"_qs), Status::running);
    EXPECT_EQ(statusOf(u"2"_qs), Status::none);
    EXPECT_TRUE(coordinator.hasActiveAttempts());
    EXPECT_FALSE(coordinator.lastError());

    // Each public request is tried on the disposed coordinator, followed by a minute of clock
    // time, and none may fetch, notify, arm a timer or store ids.
    repository.serve({});
    coordinator.load();
    coordinator.refresh(true);
    coordinator.resume();
    coordinator.setResumeIds({u"9"_qs});
    clock.advance(60s);
    EXPECT_EQ(calls(), 2);
    EXPECT_TRUE(coordinator.resumeIds().isEmpty());
    EXPECT_EQ(changes.count(), notified);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST(ResumeAnalysisSummaryCoordinatorLifetimeTest, AReplyAfterTheCoordinatorIsGoneTouchesNothing)
{
    // The repository and the clock are declared first and outlive the coordinator, so the reply
    // can still be delivered after its destruction.
    ScriptedResumeAnalysisRepository repository;
    VirtualClock clock;
    auto coordinator = std::make_unique<ResumeAnalysisSummaryCoordinator>(repository, clock);
    coordinator->load();
    coordinator.reset();

    // Handling this reply would leave a trace: three promised pages would lead to a second call,
    // and the queued attempt would arm a timer.
    ASSERT_TRUE(repository.lists.answer(Ok{ResumeAnalysisAttemptList{
        .attempts = {SummaryCoordinatorFixture::attempt(1, 1, AttemptStatus::queued)}, .totalPages = 3}}));
    EXPECT_EQ(repository.lists.count(), 1);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

} // namespace
} // namespace vantoro::test
