/*
 * Runs an AttemptFollower on a virtual clock and checks when it looks, how long it waits between
 * looks and why it stops. A test fills the script, calls follow() and advances the clock; the
 * follower then calls look(), which notes the time and answers from the script, or is held until
 * answer() completes it. The stopped callback notes its reason, failure and time in stops. A
 * script must hold enough outcomes for the time advanced, since a held look arms no further wait.
 */
#include "application/follow/attempt_follower.h"
#include "support/virtual_clock.h"
#include "utils/completer.h"
#include "utils/general_exception.h"

#include <gtest/gtest.h>

#include <QObject>

#include <deque>
#include <string>
#include <vector>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

using Outcome = AttemptLookOutcome;

Failure lookFailure(const QString& text)
{
    return makeFailure<GeneralException>(text);
}

AttemptFollowPolicy steadyPace(milliseconds interval)
{
    return {.phases = {{0ms, interval}}};
}

struct Stop {
    AttemptFollowStop reason;
    Failure failure;
    qint64 atMs;
};

// A follower whose looks answer from a script: each look takes the next outcome, or waits
// for the test to answer it when the script is empty.
class AttemptFollowerTest : public testing::Test {
protected:
    void follow(AttemptFollowPolicy policy)
    {
        follower->follow(
            std::move(policy), [this](AttemptFollowTicket ticket) { return look(std::move(ticket)); },
            [this](AttemptFollowStop reason, const Failure& failure) {
                stops.push_back({reason, failure, clock.elapsedMs()});
            });
    }

    QCoro::Task<Outcome> look(AttemptFollowTicket ticket)
    {
        // Noted before any await, so a look that is held or later overtaken still counts as made.
        lookedAt.push_back(clock.elapsedMs());
        if (!script.empty()) {
            const Outcome next = script.front();
            script.pop_front();
            co_return next;
        }
        const Completer<Outcome> answer;
        // The copy in the queue shares its state with this one, so completing it there resumes the
        // await below.
        held.push_back(answer);
        const Outcome answered = co_await answer.future();
        // As a real look does: after its await, it acts only for the current follow.
        if (ticket.isCurrent())
            ++currentAnswers;
        // The outcome is returned even when the ticket is no longer current, so discarding it is
        // left to the follower, which the late-answer tests check.
        co_return answered;
    }

    // Answers the oldest held look.
    void answer(const Outcome& outcome)
    {
        ASSERT_FALSE(held.empty());
        Completer<Outcome> oldest = held.front();
        // Removed before it is completed: completing resumes the look at once, and what follows
        // may start another look that joins the queue.
        held.pop_front();
        oldest.complete(outcome);
    }

    void scriptRunning(int count) { script.insert(script.end(), count, Outcome::running()); }

    test::VirtualClock clock;
    QObject context;
    // Declared after the clock and the context it is built on, so it is destroyed before them. A
    // pointer, so a test can end it early with a look still held.
    std::unique_ptr<AttemptFollower> follower = std::make_unique<AttemptFollower>(clock, &context);
    std::deque<Outcome> script;
    std::deque<Completer<Outcome>> held;
    std::vector<qint64> lookedAt;
    std::vector<Stop> stops;
    int currentAnswers = 0;
};

TEST_F(AttemptFollowerTest, LooksAfterEachWaitUntilTheAttemptEnds)
{
    scriptRunning(2);
    script.push_back(Outcome::ended());
    follow(steadyPace(2s));
    EXPECT_TRUE(lookedAt.empty());
    EXPECT_EQ(follower->pendingWait(), 2s);

    // Far past the third look at 6 s: a follow that went on would look again at 8 s.
    clock.advance(20s);

    EXPECT_EQ(lookedAt, (std::vector<qint64>{2'000, 4'000, 6'000}));
    EXPECT_FALSE(follower->isFollowing());
    EXPECT_EQ(follower->pendingWait(), std::nullopt);
    EXPECT_EQ(clock.pendingTimers(), 0);
    EXPECT_TRUE(stops.empty());
}

TEST_F(AttemptFollowerTest, FirstLookComesAtOnceWhenThePolicySaysSo)
{
    scriptRunning(1);
    AttemptFollowPolicy policy = steadyPace(2s);
    policy.start = AttemptFollowStart::atOnce;
    // The first look runs inside follow(), at 0 ms, and its answer arms the usual wait before the
    // call returns.
    follow(std::move(policy));

    EXPECT_EQ(lookedAt, (std::vector<qint64>{0}));
    EXPECT_EQ(follower->pendingWait(), 2s);
}

TEST_F(AttemptFollowerTest, AFollowStartedWhenAskedWaitsForTheFirstLookNow)
{
    script = {Outcome::running(), Outcome::ended()};
    AttemptFollowPolicy policy = steadyPace(2s);
    policy.start = AttemptFollowStart::whenAsked;
    follow(std::move(policy));
    clock.advance(10s);
    EXPECT_TRUE(lookedAt.empty());
    // Waiting to be asked does not count as following, yet lookNow() still starts it, unlike after
    // stop().
    EXPECT_FALSE(follower->isFollowing());

    follower->lookNow();
    clock.advance(10s);
    EXPECT_EQ(lookedAt, (std::vector<qint64>{10'000, 12'000}));
    EXPECT_FALSE(follower->isFollowing());
}

TEST_F(AttemptFollowerTest, WaitsLongerAfterFailuresAndPlainlyAgainAfterAGoodLook)
{
    script = {Outcome::failed(lookFailure(u"1"_qs)), Outcome::failed(lookFailure(u"2"_qs)),
              Outcome::failed(lookFailure(u"3"_qs)), Outcome::running(), Outcome::ended()};
    follow({.phases = {{0ms, 2s}}, .maxDoublings = 4, .maxInterval = 30s});

    clock.advance(60s);

    // Waits of 2 s, then 4, 8 and 16 after one, two and three failures, then 2 s again.
    EXPECT_EQ(lookedAt, (std::vector<qint64>{2'000, 6'000, 14'000, 30'000, 32'000}));
}

struct GiveUpCase {
    std::string name;
    std::vector<bool> looksFail;
    bool givesUp;
};

class AttemptFollowerGiveUpTest : public AttemptFollowerTest, public testing::WithParamInterface<GiveUpCase> {
};

TEST_P(AttemptFollowerGiveUpTest, GivesUpOnlyAfterEnoughFailuresInARow)
{
    const GiveUpCase& given = GetParam();
    for (size_t i = 0; i < given.looksFail.size(); ++i)
        script.push_back(given.looksFail[i] ? Outcome::failed(lookFailure(QString::number(i))) : Outcome::running());
    follow({.phases = {{0ms, 1s}}, .maxFailuresInARow = 3});

    // One second per scripted look: four entries give looks at 1, 2, 3 and 4 s and use up the
    // script, so no look is left held.
    clock.advance(milliseconds(1'000 * static_cast<qint64>(given.looksFail.size())));

    ASSERT_EQ(lookedAt.size(), given.looksFail.size());
    EXPECT_EQ(follower->isFollowing(), !given.givesUp);
    if (!given.givesUp) {
        EXPECT_TRUE(stops.empty());
        EXPECT_EQ(follower->pendingWait(), 1s);
        return;
    }
    ASSERT_EQ(stops.size(), 1U);
    EXPECT_EQ(stops[0].reason, AttemptFollowStop::failures);
    // The failure told is the last look's.
    EXPECT_EQ(stops[0].failure->toString(), lookFailure(QString::number(given.looksFail.size() - 1))->toString());
    EXPECT_EQ(clock.pendingTimers(), 0);
    clock.advance(10s);
    EXPECT_EQ(lookedAt.size(), given.looksFail.size());
}

// A good look sets the count back: failure, running, failure, failure counts 1, 0, 1, 2 and goes
// on, though three looks failed in all.
INSTANTIATE_TEST_SUITE_P(
    FailuresInARow, AttemptFollowerGiveUpTest,
    testing::Values(GiveUpCase{"twoFailures", {true, true}, false},
                    GiveUpCase{"aGoodLookInBetween", {true, false, true, true}, false},
                    GiveUpCase{"threeFailures", {true, true, true}, true},
                    GiveUpCase{"threeAfterAGoodLook", {false, true, true, true}, true}),
    [](const testing::TestParamInfo<GiveUpCase>& row) { return row.param.name; });

TEST_F(AttemptFollowerTest, NeverGivesUpWithoutAFailureLimit)
{
    script.assign(20, Outcome::failed(lookFailure(u"down"_qs)));
    follow({.phases = {{0ms, 1s}}});
    clock.advance(20s);
    EXPECT_EQ(lookedAt.size(), 20U);
    EXPECT_TRUE(follower->isFollowing());
    EXPECT_EQ(follower->failuresInARow(), 20);
}

struct LimitCase {
    std::string name;
    AttemptFollowLimit rule;
    milliseconds interval;
    std::vector<qint64> looks;
    qint64 stoppedAtMs;
};

class AttemptFollowerLimitTest : public AttemptFollowerTest, public testing::WithParamInterface<LimitCase> {
};

TEST_P(AttemptFollowerLimitTest, StopsAtTheTimeLimitAsItsRuleSays)
{
    const LimitCase& given = GetParam();
    // More than the 15 looks that 30 s could hold at the shortest interval, 2 s, so it is the
    // limit that ends the follow.
    scriptRunning(20);
    follow({.phases = {{0ms, given.interval}}, .timeLimit = 10s, .limitRule = given.rule});

    clock.advance(30s);

    EXPECT_EQ(lookedAt, given.looks);
    ASSERT_EQ(stops.size(), 1U);
    EXPECT_EQ(stops[0].reason, AttemptFollowStop::timedOut);
    EXPECT_EQ(stops[0].failure, nullptr);
    EXPECT_EQ(stops[0].atMs, given.stoppedAtMs);
    EXPECT_FALSE(follower->isFollowing());
    EXPECT_EQ(clock.pendingTimers(), 0);
}

// The rules differ in when the 10 s are checked. With 3 s waits, the look at 9 s arms one ending
// at 12 s under look, one cut to 1 s under lookOnTime and none under lookDue, so the stops come at
// 12, 10 and 9 s. With 2 s waits the next look falls exactly on the limit: arming and lookDue
// allow it, look does not.
INSTANTIATE_TEST_SUITE_P(
    Rules, AttemptFollowerLimitTest,
    testing::Values(
        // A wait armed before the limit still leads to a look.
        LimitCase{"arming", AttemptFollowLimit::arming, 2s, {2'000, 4'000, 6'000, 8'000, 10'000}, 10'000},
        // A wait that ends at the limit does not.
        LimitCase{"look", AttemptFollowLimit::look, 2s, {2'000, 4'000, 6'000, 8'000}, 10'000},
        LimitCase{"lookWithALongerWait", AttemptFollowLimit::look, 3s, {3'000, 6'000, 9'000}, 12'000},
        // The last wait is cut, so the end is known at the limit.
        LimitCase{"lookOnTime", AttemptFollowLimit::lookOnTime, 3s, {3'000, 6'000, 9'000}, 10'000},
        // No wait is armed whose look would fall after the limit; one due at it is fine.
        LimitCase{"lookDue", AttemptFollowLimit::lookDue, 3s, {3'000, 6'000, 9'000}, 9'000},
        LimitCase{"lookDueAtTheLimit", AttemptFollowLimit::lookDue, 2s, {2'000, 4'000, 6'000, 8'000, 10'000}, 10'000}),
    [](const testing::TestParamInfo<LimitCase>& row) { return row.param.name; });

TEST_F(AttemptFollowerTest, RestartingTheTimeMovesTheLimit)
{
    scriptRunning(20);
    follow({.phases = {{0ms, 2s}}, .timeLimit = 10s});
    clock.advance(7s);
    // The limit moves from 10 s to 17 s, but the wait armed at 6 s still ends at 8 s. Were it
    // armed afresh here, looks would fall at 9, 11 and so on to 17 s, and the stop would come too
    // early.
    follower->restartTime();
    // Looks 2 s apart from 8 s on; the one at 18 s is the first after 10 s from the restart.
    clock.advance(10s);
    EXPECT_TRUE(stops.empty());
    clock.advance(1s);
    ASSERT_EQ(stops.size(), 1U);
    EXPECT_EQ(stops[0].atMs, 18'000);
}

TEST_F(AttemptFollowerTest, PausedItWaitsForNothingAndLooksAtOnceWhenResumedEvenPastTheLimit)
{
    scriptRunning(20);
    follow({.phases = {{0ms, 2s}}, .timeLimit = 10s, .limitRule = AttemptFollowLimit::look});
    clock.advance(2s);
    ASSERT_EQ(lookedAt.size(), 1U);

    // Pausing drops the wait armed at 2 s but not the follow, and time goes on counting towards
    // the limit.
    follower->pause();
    EXPECT_EQ(follower->pendingWait(), std::nullopt);
    clock.advance(30s);
    EXPECT_EQ(lookedAt.size(), 1U);
    EXPECT_TRUE(follower->isFollowing());

    follower->resume();
    EXPECT_EQ(lookedAt, (std::vector<qint64>{2'000, 32'000}));
    // The look found it still running, and the limit has passed.
    ASSERT_EQ(stops.size(), 1U);
    EXPECT_EQ(stops[0].reason, AttemptFollowStop::timedOut);
}

TEST_F(AttemptFollowerTest, ResumingWhatWasNotPausedDoesNothing)
{
    scriptRunning(5);
    follow(steadyPace(2s));
    clock.advance(1s);
    follower->resume();
    EXPECT_TRUE(lookedAt.empty());
    EXPECT_EQ(follower->pendingWait(), 2s);
}

TEST_F(AttemptFollowerTest, AFollowStartedWhilePausedWaitsForTheResume)
{
    scriptRunning(5);
    // The pause belongs to the follower, not to one follow, so it holds for a follow started
    // afterwards.
    follower->pause();
    follow(steadyPace(2s));
    clock.advance(10s);
    EXPECT_TRUE(lookedAt.empty());
    follower->resume();
    EXPECT_EQ(lookedAt, (std::vector<qint64>{10'000}));
    EXPECT_EQ(follower->pendingWait(), 2s);
}

TEST_F(AttemptFollowerTest, AnOvertakenLookNeverActs)
{
    follow({.phases = {{0ms, 1s}}, .maxFailuresInARow = 1});
    clock.advance(1s);
    ASSERT_EQ(held.size(), 1U);

    // Filled after the first look was made, so that look stays held while the new follow's looks
    // are answered at once.
    scriptRunning(5);
    follow(steadyPace(5s));
    answer(Outcome::failed(lookFailure(u"late"_qs)));

    // The old follow's failure neither counts nor gives the new follow up, nor arms a wait.
    EXPECT_EQ(currentAnswers, 0);
    EXPECT_TRUE(stops.empty());
    EXPECT_TRUE(follower->isFollowing());
    EXPECT_EQ(follower->failuresInARow(), 0);
    EXPECT_EQ(follower->pendingWait(), 5s);
    clock.advance(5s);
    EXPECT_EQ(lookedAt, (std::vector<qint64>{1'000, 6'000}));
}

TEST_F(AttemptFollowerTest, ALookAnsweredAfterStopOrAfterTheFollowerWentDoesNothing)
{
    follow(steadyPace(1s));
    clock.advance(1s);
    // The look is suspended at its await; stopping does not end it but makes its ticket stale.
    follower->stop();
    answer(Outcome::running());
    EXPECT_EQ(currentAnswers, 0);
    EXPECT_EQ(clock.pendingTimers(), 0);

    follow(steadyPace(1s));
    clock.advance(1s);
    // The ticket outlives the follower here, and must answer isCurrent() with false rather than
    // reach into it.
    follower.reset();
    answer(Outcome::failed(lookFailure(u"late"_qs)));
    EXPECT_EQ(currentAnswers, 0);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(AttemptFollowerTest, LookNowLooksOnceWhileNoLookIsUnderWay)
{
    follow(steadyPace(5s));
    follower->lookNow();
    follower->lookNow();
    EXPECT_EQ(lookedAt, (std::vector<qint64>{0}));
    EXPECT_EQ(follower->pendingWait(), std::nullopt);

    answer(Outcome::running());
    EXPECT_EQ(currentAnswers, 1);
    EXPECT_EQ(follower->pendingWait(), 5s);
}

TEST_F(AttemptFollowerTest, LookNowFollowsAgainWhatHadEndedKeepingItsFailures)
{
    script = {Outcome::failed(lookFailure(u"down"_qs)), Outcome::ended(), Outcome::failed(lookFailure(u"down"_qs))};
    follow({.phases = {{0ms, 2s}}, .maxDoublings = 4});
    // The failure at 2 s doubles the wait to 4 s, so the attempt ends at 6 s. An end neither
    // clears nor raises the count, so the failure after lookNow() is the second and its wait is 2
    // s doubled twice.
    clock.advance(6s);
    ASSERT_FALSE(follower->isFollowing());
    EXPECT_EQ(follower->failuresInARow(), 1);

    follower->lookNow();
    EXPECT_TRUE(follower->isFollowing());
    EXPECT_EQ(follower->failuresInARow(), 2);
    EXPECT_EQ(follower->pendingWait(), 8s);
}

TEST_F(AttemptFollowerTest, LookNowAfterStopDoesNothing)
{
    follow(steadyPace(2s));
    follower->stop();
    follower->lookNow();
    EXPECT_TRUE(lookedAt.empty());
    EXPECT_FALSE(follower->isFollowing());
}

TEST_F(AttemptFollowerTest, ContinueFollowingArmsOnlyWhenNothingIsPending)
{
    scriptRunning(5);
    follow(steadyPace(2s));
    clock.advance(1s);
    follower->continueFollowing();
    // The armed wait goes on; it does not start again.
    clock.advance(1s);
    EXPECT_EQ(lookedAt, (std::vector<qint64>{2'000}));

    // Takes away the wait and keeps the follow, so nothing looks until it is continued; the new
    // wait runs its full 2 s from 12 s.
    follower->dropWait();
    EXPECT_EQ(follower->pendingWait(), std::nullopt);
    clock.advance(10s);
    EXPECT_EQ(lookedAt.size(), 1U);
    follower->continueFollowing();
    EXPECT_EQ(follower->pendingWait(), 2s);
    clock.advance(2s);
    EXPECT_EQ(lookedAt, (std::vector<qint64>{2'000, 14'000}));
}

TEST_F(AttemptFollowerTest, AStoppedCallbackMayFollowAgain)
{
    script = {Outcome::failed(lookFailure(u"down"_qs)), Outcome::running()};
    follower->follow(
        {.phases = {{0ms, 1s}}, .maxFailuresInARow = 1},
        [this](AttemptFollowTicket ticket) { return look(std::move(ticket)); },
        [this](AttemptFollowStop, const Failure&) {
            // The follower must cope with follow() being called from inside its own callback,
            // which replaces the callback then running. The new wait counts from the stop at 1 s,
            // so the look comes at 4 s.
            follow(steadyPace(3s));
        });
    clock.advance(1s);
    EXPECT_TRUE(follower->isFollowing());
    EXPECT_EQ(follower->pendingWait(), 3s);
    clock.advance(3s);
    EXPECT_EQ(lookedAt, (std::vector<qint64>{1'000, 4'000}));
}

} // namespace
} // namespace vantoro
