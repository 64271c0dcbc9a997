/*
 * Runs one repeating chain: a look's outcome is settled, settling arms the next wait, and the end
 * of that wait starts the next look. A generation counter, shared weakly with the tickets, guards
 * the chain across awaits: a new follow, a stop and giving up raise it, so a look suspended from
 * before returns without touching state. A wait is not armed while the follower is paused or a
 * look is under way, and giving up tidies the state before its callback runs.
 */
#include "application/follow/attempt_follower.h"

#include "utils/detached.h"

#include <algorithm>

namespace vantoro {

AttemptFollower::AttemptFollower(Clock& clock, QObject* context)
    : m_clock(clock)
    , m_context(context)
{
}

void AttemptFollower::follow(AttemptFollowPolicy policy, Look look, Stopped stopped)
{
    // Raised first, so a look still suspended turns stale and cannot clear the looking flag that
    // belongs to the new follow.
    ++*m_generation;
    m_policy = std::move(policy);
    m_look = std::move(look);
    m_stopped = std::move(stopped);
    m_following = m_policy.start != AttemptFollowStart::whenAsked;
    m_looking = false;
    m_failuresInARow = 0;
    restartTime();
    // A paused start at once falls through to arm(), which does nothing then; resume() makes the
    // first look.
    if (m_policy.start == AttemptFollowStart::atOnce && !m_paused)
        startLook();
    else
        arm();
}

void AttemptFollower::stop()
{
    ++*m_generation;
    // An empty look is what makes lookNow() refuse after a stop. The paused flag is left as it
    // was.
    m_look = {};
    m_stopped = {};
    m_following = false;
    m_looking = false;
    dropWait();
}

void AttemptFollower::pause()
{
    m_paused = true;
    dropWait();
}

void AttemptFollower::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    // If a look from before the pause is still running, this does nothing, and that look arms the
    // next wait when it settles.
    if (m_following)
        lookNow();
}

void AttemptFollower::lookNow()
{
    if (!m_look || m_looking)
        return;
    m_following = true;
    startLook();
}

void AttemptFollower::continueFollowing()
{
    if (!m_wait)
        arm();
}

void AttemptFollower::dropWait()
{
    m_wait.reset();
    m_pendingWait.reset();
}

void AttemptFollower::restartTime()
{
    m_startedMs = m_clock.elapsedMs();
    m_startedAt = m_clock.now();
}

std::chrono::milliseconds AttemptFollower::followedFor() const
{
    if (m_policy.countsWallTime)
        return std::chrono::milliseconds(std::max<qint64>(m_startedAt.msecsTo(m_clock.now()), 0));
    return std::chrono::milliseconds(m_clock.elapsedMs() - m_startedMs);
}

void AttemptFollower::startLook()
{
    dropWait();
    runDetached(m_context, lookOnce(AttemptFollowTicket(m_generation, *m_generation)));
}

QCoro::Task<void> AttemptFollower::lookOnce(AttemptFollowTicket ticket)
{
    m_looking = true;
    // A copy: the look may start another follow, which replaces the stored one.
    const Look look = m_look;
    const AttemptLookOutcome outcome = co_await look(ticket);
    // Overtaken, stopped, or the follower is gone: nothing here is ours any more.
    if (!ticket.isCurrent())
        co_return;
    // Cleared before settling, because arm() refuses while a look is under way.
    m_looking = false;
    settle(outcome);
}

void AttemptFollower::settle(const AttemptLookOutcome& outcome)
{
    switch (outcome.kind) {
    case AttemptLookOutcome::Kind::ended:
        m_following = false;
        dropWait();
        return;
    case AttemptLookOutcome::Kind::failed:
        ++m_failuresInARow;
        if (m_policy.maxFailuresInARow > 0 && m_failuresInARow >= m_policy.maxFailuresInARow) {
            giveUp(AttemptFollowStop::failures, outcome.failure);
            return;
        }
        break;
    case AttemptLookOutcome::Kind::running:
        m_failuresInARow = 0;
        break;
    }
    arm();
}

void AttemptFollower::arm()
{
    dropWait();
    if (!m_following || m_paused || m_looking)
        return;
    const std::chrono::milliseconds followed = followedFor();
    // With a 5 s interval, a plain pace of 1 failure and room for 3 doublings, the third failure
    // in a row waits 20 s.
    std::chrono::milliseconds wait = m_policy.intervalAt(followed, m_failuresInARow);
    // Say the limit is 60 s, 50 s are followed and the wait is 15 s: `lookDue` gives up now,
    // `lookOnTime` waits 10 s, and the other two wait the full 15 s.
    if (const std::optional<std::chrono::milliseconds> limit = m_policy.timeLimit) {
        const bool over = m_policy.limitRule == AttemptFollowLimit::lookDue ? followed + wait > *limit
                                                                              : followed >= *limit;
        if (over) {
            giveUp(AttemptFollowStop::timedOut, {});
            return;
        }
        if (m_policy.limitRule == AttemptFollowLimit::lookOnTime)
            wait = std::min(wait, *limit - followed);
    }
    m_pendingWait = wait;
    m_wait = m_clock.startTimer(wait, false, [this] { onWaitOver(); });
}

void AttemptFollower::onWaitOver()
{
    // The timer goes after its callback, which may arm the next one.
    const std::unique_ptr<TimerHandle> fired = std::move(m_wait);
    m_pendingWait.reset();
    if (pastLimit()) {
        giveUp(AttemptFollowStop::timedOut, {});
        return;
    }
    startLook();
}

bool AttemptFollower::pastLimit() const
{
    // `arming` lets a late look happen, and `lookDue` was already judged when the wait was armed.
    const bool checkedAtLook
        = m_policy.limitRule == AttemptFollowLimit::look || m_policy.limitRule == AttemptFollowLimit::lookOnTime;
    return checkedAtLook && m_policy.timeLimit && followedFor() >= *m_policy.timeLimit;
}

void AttemptFollower::giveUp(AttemptFollowStop reason, const Failure& failure)
{
    ++*m_generation;
    // The stored look is kept, so lookNow() can take the attempt up again, even from the callback
    // below.
    m_following = false;
    dropWait();
    // A copy: the callback may start another follow, which replaces the stored one.
    if (const Stopped stopped = m_stopped)
        stopped(reason, failure);
}

} // namespace vantoro
