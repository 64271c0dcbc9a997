/*
 * Checks Completer, which hands one value to everyone waiting on it, and VirtualClock, whose time
 * moves only when a test advances it.
 */
#include "support/run_task.h"
#include "support/virtual_clock.h"
#include "utils/completer.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

// Takes its own copy, which shares its state with the test's completer, so completing that one
// resumes this wait.
QCoro::Task<int> awaitValue(Completer<int> completer)
{
    co_return co_await completer.future();
}

TEST(CompleterTest, FirstCompletionWinsAndReachesEveryWaiter)
{
    Completer<int> completer;
    auto first = awaitValue(completer);
    auto second = awaitValue(completer);
    EXPECT_FALSE(first.isReady());

    // The return value tells whether the call took effect; the 2 is dropped.
    EXPECT_TRUE(completer.complete(1));
    EXPECT_FALSE(completer.complete(2));

    EXPECT_EQ(test::runTask(std::move(first)), 1);
    EXPECT_EQ(test::runTask(std::move(second)), 1);
    EXPECT_EQ(test::runTask(awaitValue(completer)), 1); // already there: no suspension
}

TEST(VirtualClockTest, TimersFireInDueOrderAtTheirOwnTime)
{
    test::VirtualClock clock;
    std::vector<std::pair<QString, qint64>> fired;
    auto slow = clock.startTimer(300ms, false, [&] { fired.emplace_back(u"slow"_qs, clock.elapsedMs()); });
    auto tick = clock.startTimer(100ms, true, [&] { fired.emplace_back(u"tick"_qs, clock.elapsedMs()); });
    auto stopped = clock.startTimer(50ms, false, [&] { fired.emplace_back(u"stopped"_qs, clock.elapsedMs()); });
    // Dropping the handle cancels the timer, so nothing fires at 50 ms.
    stopped.reset();

    clock.advance(350ms);

    // Each callback must read its own due time, not the 350 ms that the clock is heading for.
    const std::vector<std::pair<QString, qint64>> expected{
        {u"tick"_qs, 100}, {u"tick"_qs, 200}, {u"slow"_qs, 300}, {u"tick"_qs, 300}}; // ties: oldest first
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(clock.elapsedMs(), 350);
    EXPECT_EQ(clock.pendingTimers(), 1); // the repeating one
}

TEST(VirtualClockTest, SleepEndsOnlyWhenTheClockReachesIt)
{
    test::VirtualClock clock;
    const QDateTime start = clock.now();
    bool woke = false;
    // Uses parameters because captures would die with this temporary lambda while the coroutine is
    // still suspended.
    auto sleeper = [](test::VirtualClock& c, bool& flag) -> QCoro::Task<void> {
        co_await c.sleepFor(3s);
        flag = true;
    }(clock, woke);

    clock.advance(2999ms);
    EXPECT_FALSE(woke);
    clock.advance(1ms);
    EXPECT_TRUE(woke);
    EXPECT_EQ(start.msecsTo(clock.now()), 3000);
    test::runTask(std::move(sleeper));
}

} // namespace
} // namespace vantoro
