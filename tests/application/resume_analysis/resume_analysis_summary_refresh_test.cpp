/*
 * Pins down when the coordinator refreshes by itself, using a virtual clock so that half an hour
 * of polling takes no real time. An active attempt in the last good data keeps one timer armed;
 * its refresh arms the next one, with longer waits after failures and a limit on how long an
 * unchanged set of active attempts is followed. The tests read this rhythm from the list calls and
 * from the number of pending timers, so the repository's answer must be set before the clock is
 * advanced.
 */
#include "summary_coordinator_fixture.h"

#include <functional>
#include <vector>

namespace vantoro::test {
namespace {

using AttemptStatus = ResumeAnalysisAttemptStatus;
using Status = ResumeAnalysisResumeStatus;
using RefreshTest = SummaryCoordinatorFixture;

TEST_F(RefreshTest, RefreshesEveryTwoSecondsWhileAnyResumeHasAnActiveAttempt)
{
    // The queued attempt belongs to a resume the list does not show.
    coordinator.setResumeIds({u"1"_qs});
    repository.serve({attempt(1, 1, AttemptStatus::succeeded, 1'000), attempt(2, 99, AttemptStatus::queued, 2'000)});
    coordinator.load();
    EXPECT_EQ(secondsToNextCall(), 2);
    EXPECT_EQ(secondsToNextCall(), 2);
    EXPECT_EQ(secondsToNextCall(), 2);

    // The timer is already armed, so one more refresh comes after two seconds. It finds both
    // attempts finished and arms nothing, and the -1 below stands for 120 quiet seconds.
    repository.serve({attempt(1, 1, AttemptStatus::succeeded, 1'000), attempt(2, 99, AttemptStatus::succeeded, 2'000)});
    EXPECT_EQ(secondsToNextCall(), 2);
    EXPECT_FALSE(coordinator.hasActiveAttempts());
    EXPECT_EQ(clock.pendingTimers(), 0);
    EXPECT_EQ(secondsToNextCall(), -1);
}

TEST_F(RefreshTest, ArmsNothingWithoutAnActiveAttempt)
{
    // A failure with no earlier data gives no active attempt to follow, so it is not retried on a
    // timer.
    repository.fail();
    coordinator.load();
    EXPECT_EQ(clock.pendingTimers(), 0);

    repository.serve({attempt(1, 1, AttemptStatus::succeeded, 1'000), attempt(2, 1, AttemptStatus::failed, 2'000),
                      attempt(3, 2, AttemptStatus::abandoned, 500)},
                     10);
    coordinator.load();
    EXPECT_EQ(clock.pendingTimers(), 0);
    EXPECT_EQ(secondsToNextCall(), -1);
    EXPECT_EQ(calls(), 2);
}

TEST_F(RefreshTest, BacksOffWhileRefreshesFailAndReturnsToTwoSecondsAfterASuccess)
{
    repository.serve({attempt(1, 1, AttemptStatus::running, 1'000)});
    coordinator.load();
    repository.fail();
    std::vector<int> waits;
    // The first wait of 2 was armed by the successful load. Each failed refresh then doubles the
    // next wait, 4, 8 and 16, until 32 is cut to 30.
    for (int i = 0; i < 6; ++i)
        waits.push_back(secondsToNextCall());
    // The last good data still shows the attempt running.
    EXPECT_TRUE(coordinator.lastError());
    EXPECT_EQ(statusOf(u"1"_qs), Status::running);

    repository.serve({attempt(1, 1, AttemptStatus::running, 1'000)});
    // This wait is still 30 because the sixth failure armed it; only the success at its end brings
    // the next ones back to 2.
    waits.push_back(secondsToNextCall());
    EXPECT_FALSE(coordinator.lastError());
    waits.push_back(secondsToNextCall());
    waits.push_back(secondsToNextCall());
    EXPECT_EQ(waits, (std::vector<int>{2, 4, 8, 16, 30, 30, 30, 2, 2}));
}

TEST_F(RefreshTest, StopsOnceTheSameAttemptsStayActiveFor26MinutesUntilAskedAgain)
{
    repository.serve({attempt(1, 1, AttemptStatus::running, 1'000), attempt(2, 2, AttemptStatus::queued, 1'000)});
    coordinator.load();

    const struct {
        const char* name;
        std::function<void()> restart;
    } restarts[] = {
        {"refresh", [this] { coordinator.refresh(); }},
        {"resume", [this] { coordinator.resume(); }},
        {"load", [this] { coordinator.load(); }},
    };
    const auto refreshesUntilQuiet = [this] {
        // One refresh every two seconds for 1,560 seconds, the last at the limit itself.
        const int before = calls();
        // After 1,558 s there have been 779 refreshes and one timer is left. The 780th, at 1,560
        // s, finds the limit reached and arms no other, so the ten minutes that follow add
        // nothing.
        clock.advance(1558s);
        EXPECT_EQ(clock.pendingTimers(), 1);
        clock.advance(2s);
        EXPECT_EQ(clock.pendingTimers(), 0);
        clock.advance(10min);
        return calls() - before;
    };
    EXPECT_EQ(refreshesUntilQuiet(), 780);
    for (const auto& [name, restart] : restarts) {
        SCOPED_TRACE(name);
        const int before = calls();
        restart();
        // The restart itself fetches at once. `refreshesUntilQuiet` takes its own starting count
        // afterwards, so this call is not among the 780.
        EXPECT_EQ(calls(), before + 1);
        EXPECT_EQ(refreshesUntilQuiet(), 780);
    }
    // Still the last data, and still read as running.
    EXPECT_TRUE(coordinator.hasActiveAttempts());
    EXPECT_EQ(statusOf(u"2"_qs), Status::running);
}

TEST_F(RefreshTest, ANewSetOfActiveAttemptsStartsTheMeasureAgain)
{
    repository.serve({attempt(1, 1, AttemptStatus::running, 1'000)});
    coordinator.load();
    clock.advance(1000s);

    // Attempt 2 first shows at 1,002 s, so refreshing goes on until 1,002 + 1,560 s.
    repository.serve({attempt(1, 1, AttemptStatus::running, 1'000), attempt(2, 2, AttemptStatus::queued, 1'000)});
    clock.advance(1560s);
    // The clock stands at 2,560 s, two seconds short of the new limit at 2,562 s. Measured from
    // the load, refreshing would have ended at 1,560 s.
    EXPECT_EQ(clock.pendingTimers(), 1);
    const int before = calls();
    EXPECT_EQ(secondsToNextCall(), 2);
    EXPECT_EQ(calls(), before + 1);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(RefreshTest, PauseStopsTheTimerAndResumeRefreshesAtOnce)
{
    repository.serve({attempt(1, 1, AttemptStatus::running, 1'000)});
    coordinator.load();
    coordinator.pause();
    EXPECT_EQ(clock.pendingTimers(), 0);
    EXPECT_EQ(secondsToNextCall(60), -1);

    coordinator.resume();
    // One call from the load and one from `resume`, made without advancing the clock; after it the
    // two-second rhythm starts again.
    EXPECT_EQ(calls(), 2);
    EXPECT_EQ(secondsToNextCall(), 2);
}

TEST_F(RefreshTest, ResumeWithoutAnActiveAttemptFetchesNothing)
{
    // Nothing has been loaded yet, so no active attempt is known and `resume` has nothing to
    // follow.
    coordinator.resume();
    EXPECT_EQ(calls(), 0);

    repository.serve({attempt(1, 1, AttemptStatus::succeeded, 1'000)});
    coordinator.load();
    const int notified = changes.count();
    coordinator.resume();
    EXPECT_EQ(calls(), 1);
    EXPECT_EQ(changes.count(), notified);
}

} // namespace
} // namespace vantoro::test
