#pragma once

#include "application/follow/attempt_follow_policy.h"
#include "application/follow/attempt_follow_ticket.h"
#include "application/follow/attempt_look_outcome.h"
#include "utils/clock.h"

#include <QCoroTask>
#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace vantoro {

// Follows one attempt on the service until it ends: looks at it, waits as its policy says,
// counts the failed looks in a row and gives up after too many or after too long. Every
// follow takes a new generation, so a look that was overtaken never acts.
class AttemptFollower {
public:
    // Returns the look's task at once. Make it a member coroutine of the owner, not a
    // coroutine lambda: a lambda's captures die with the lambda while its frame waits.
    using Look = std::function<QCoro::Task<AttemptLookOutcome>(AttemptFollowTicket)>;
    // Told when the follower gives up an attempt that had not ended; `failure` is the
    // last failed look's, empty for `timedOut`.
    using Stopped = std::function<void(AttemptFollowStop reason, const Failure& failure)>;

    // `context` owns the follower; its looks run detached on it.
    AttemptFollower(Clock& clock, QObject* context);
    AttemptFollower(const AttemptFollower&) = delete;
    AttemptFollower& operator=(const AttemptFollower&) = delete;

    // Follows afresh: a follow under way is overtaken, and time and failures start again.
    void follow(AttemptFollowPolicy policy, Look look, Stopped stopped = {});
    // Forgets the follow; nothing of it happens any more.
    void stop();
    // No wait is armed while paused; the attempt, its time and its failures stay.
    void pause();
    // Unpaused, looks once at once when following.
    void resume();
    // One look at once, even past the time limit; it starts a follow set up to start when
    // asked, or follows again one that had ended or been given up, its failures kept.
    // Nothing while a look is under way or after `stop`.
    void lookNow();
    // Arms the next wait, unless one is armed or a look is under way.
    void continueFollowing();
    // Drops the armed wait; the next look arms one again.
    void dropWait();
    // The time limit counts from now.
    void restartTime();

    [[nodiscard]] bool isFollowing() const { return m_following; }
    [[nodiscard]] bool isPaused() const { return m_paused; }
    [[nodiscard]] bool isLooking() const { return m_looking; }
    [[nodiscard]] int failuresInARow() const { return m_failuresInARow; }
    // The armed wait; none when no wait is armed.
    [[nodiscard]] std::optional<std::chrono::milliseconds> pendingWait() const { return m_pendingWait; }
    [[nodiscard]] std::chrono::milliseconds followedFor() const;

private:
    void startLook();
    QCoro::Task<void> lookOnce(AttemptFollowTicket ticket);
    void settle(const AttemptLookOutcome& outcome);
    void arm();
    void onWaitOver();
    void giveUp(AttemptFollowStop reason, const Failure& failure);
    [[nodiscard]] bool pastLimit() const;

    Clock& m_clock;
    QObject* m_context;
    AttemptFollowPolicy m_policy;
    Look m_look;
    Stopped m_stopped;
    std::shared_ptr<quint64> m_generation = std::make_shared<quint64>(0);
    bool m_following = false;
    bool m_paused = false;
    bool m_looking = false;
    int m_failuresInARow = 0;
    qint64 m_startedMs = 0;
    QDateTime m_startedAt;
    std::optional<std::chrono::milliseconds> m_pendingWait;
    std::unique_ptr<TimerHandle> m_wait;
};

} // namespace vantoro
