#include "jd_analysis_attempt_follow.h"

#include "data/repositories/jd_analysis/jd_analysis_repository.h"
#include "utils/detached.h"

namespace vantoro {

JdAnalysisAttemptFollow::JdAnalysisAttemptFollow(JdAnalysisRepository& repository, Clock& clock,
                                                 JdAnalysisAttemptFollowCallbacks callbacks)
    : m_repository(repository)
    , m_clock(clock)
    , m_callbacks(std::move(callbacks))
{
}

JdAnalysisAttemptFollow::~JdAnalysisAttemptFollow()
{
    cancel();
}

void JdAnalysisAttemptFollow::follow(qint64 attemptId)
{
    const quint64 follow = m_generation.next();
    m_timer.reset();
    m_followedAttemptId = attemptId;
    m_startedMs = m_clock.elapsedMs();
    m_consecutiveFailures = 0;
    m_stoppedAttemptId.reset();
    m_stopReason = JdAnalysisFollowStop::none;
    m_callbacks.onChanged();
    runDetached(this, lookOnce(attemptId, follow));
}

void JdAnalysisAttemptFollow::resumeStopped()
{
    if (m_stoppedAttemptId)
        follow(*m_stoppedAttemptId);
}

void JdAnalysisAttemptFollow::cancel()
{
    m_generation.invalidate();
    m_timer.reset();
}

QCoro::Task<void> JdAnalysisAttemptFollow::lookOnce(qint64 attemptId, quint64 follow)
{
    if (!m_generation.isCurrent(follow))
        co_return;
    const LifetimeGuard::Watch self = m_lifetime.watch();
    m_timer.reset();
    const Result<JdAnalysisAttemptDetail> looked = co_await m_repository.getAttempt(attemptId);
    // A restart or a stop meanwhile makes this answer nobody's.
    if (!self.alive() || !m_generation.isCurrent(follow))
        co_return;

    if (const Error* error = looked.error()) {
        m_callbacks.onLookFailed(error->error);
        if (++m_consecutiveFailures >= JdAnalysisPollingPolicy::kMaxConsecutiveFailures) {
            stop(JdAnalysisFollowStop::failures);
            co_return;
        }
        scheduleNextLook(attemptId, follow, JdAnalysisPollingPolicy::delayAfter(m_consecutiveFailures));
        m_callbacks.onChanged();
        co_return;
    }
    m_consecutiveFailures = 0;
    const JdAnalysisAttemptDetail& detail = looked.value();
    m_callbacks.onDetail(detail);
    if (isTerminal(detail.status)) {
        m_generation.invalidate();
        m_followedAttemptId.reset();
        m_callbacks.onChanged();
        m_callbacks.onEnded();
        co_return;
    }
    scheduleNextLook(attemptId, follow, JdAnalysisPollingPolicy::kInterval);
    m_callbacks.onChanged();
}

void JdAnalysisAttemptFollow::scheduleNextLook(qint64 attemptId, quint64 follow, std::chrono::milliseconds delay)
{
    if (m_clock.elapsedMs() - m_startedMs + delay.count() > JdAnalysisPollingPolicy::kMaxFollow.count()) {
        stop(JdAnalysisFollowStop::timedOut);
        return;
    }
    m_timer = m_clock.startTimer(delay, false,
                                 [this, attemptId, follow] { runDetached(this, lookOnce(attemptId, follow)); });
}

void JdAnalysisAttemptFollow::stop(JdAnalysisFollowStop reason)
{
    m_generation.invalidate();
    m_timer.reset();
    m_stoppedAttemptId = m_followedAttemptId;
    m_followedAttemptId.reset();
    m_stopReason = reason;
    m_callbacks.onChanged();
}

} // namespace vantoro
