/*
 * Runs the sixty-second countdown on a virtual clock, so a minute passes without waiting. Each
 * test starts it, advances the clock and reads the remaining seconds. The number of pending timers
 * shows whether a restart reuses the running chain of ticks and whether anything is left behind at
 * the end.
 */
#include "support/virtual_clock.h"
#include "ui/auth/login/view_models/code_countdown.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

TEST(CodeCountdownTest, CountsDownOneASecondAndEndsAtZero)
{
    test::VirtualClock clock;
    CodeCountdown countdown(clock);
    // With true the value is set to 60 first; a plain start() counts from the value already there.
    countdown.start(true);
    EXPECT_EQ(countdown.remainingSeconds(), 60);
    for (int second = 1; second <= 60; ++second) {
        clock.advance(1s);
        ASSERT_EQ(countdown.remainingSeconds(), 60 - second);
    }
    EXPECT_FALSE(countdown.running());
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST(CodeCountdownTest, ARestartSetsTheValueAndTheRunningChainGoesOn)
{
    test::VirtualClock clock;
    CodeCountdown countdown(clock);
    countdown.start(true);
    // Ten ticks have passed, 60 - 10 = 50, and the eleventh is due in half a second.
    clock.advance(10500ms);
    EXPECT_EQ(countdown.remainingSeconds(), 50);

    countdown.start(true);
    EXPECT_EQ(countdown.remainingSeconds(), 60);
    EXPECT_EQ(clock.pendingTimers(), 1);
    // The running chain ticks at its own time: half a second later.
    clock.advance(500ms);
    EXPECT_EQ(countdown.remainingSeconds(), 59);

    // Set to 0 while running, the chain ends at its next tick; a start before that reuses it.
    countdown.setRemainingSeconds(0);
    countdown.setRemainingSeconds(60);
    countdown.start();
    EXPECT_EQ(clock.pendingTimers(), 1);
    clock.advance(1s);
    EXPECT_EQ(countdown.remainingSeconds(), 59);

    // Zero does not stop the chain at once; the next tick ends it without going below zero.
    countdown.setRemainingSeconds(0);
    clock.advance(1s);
    EXPECT_FALSE(countdown.running());
    EXPECT_EQ(countdown.remainingSeconds(), 0);
}

TEST(CodeCountdownTest, StartedAtZeroItWaitsOneSecondAndEnds)
{
    test::VirtualClock clock;
    CodeCountdown countdown(clock);
    QSignalSpy changes(&countdown, &CodeCountdown::changed);
    countdown.start();
    EXPECT_TRUE(countdown.running());
    clock.advance(1s);
    EXPECT_FALSE(countdown.running());
    EXPECT_EQ(countdown.remainingSeconds(), 0);
    // The value was 0 all along, so starting and ending give no change signal.
    EXPECT_EQ(changes.count(), 0);
}

TEST(CodeCountdownTest, EndsWithItsOwner)
{
    test::VirtualClock clock;
    auto countdown = std::make_unique<CodeCountdown>(clock);
    countdown->start(true);
    countdown.reset();
    EXPECT_EQ(clock.pendingTimers(), 0);
    // A tick that outlived the countdown would fire here on a destroyed object.
    clock.advance(2s);
}

} // namespace
} // namespace vantoro
