/*
 * Follows one analysis attempt by giving the generic follower a look to repeat and a handler for
 * giving up. Each look fetches the attempt, reports it through the callbacks and tells the
 * follower whether to go on. The followed and stopped ids are kept apart: giving up moves the id
 * from one to the other, which is what a resume starts from.
 */
#include "jd_analysis_attempt_follow.h"

#include "data/repositories/jd_analysis/jd_analysis_repository.h"

namespace vantoro {

JdAnalysisAttemptFollow::JdAnalysisAttemptFollow(JdAnalysisRepository& repository, Clock& clock,
                                                 JdAnalysisAttemptFollowCallbacks callbacks)
    : m_repository(repository)
    , m_callbacks(std::move(callbacks))
    , m_follower(clock, this)
{
}

void JdAnalysisAttemptFollow::follow(qint64 attemptId)
{
    // The state is set and told before the follower starts, so the owner sees the new attempt
    // before its first look is reported.
    m_followedAttemptId = attemptId;
    m_stoppedAttemptId.reset();
    m_stopReason = JdAnalysisFollowStop::none;
    m_callbacks.onChanged();
    m_follower.follow(
        JdAnalysisPollingPolicy::followPolicy(),
        [this, attemptId](AttemptFollowTicket ticket) { return look(attemptId, std::move(ticket)); },
        [this](AttemptFollowStop reason, const Failure&) {
            stop(reason == AttemptFollowStop::failures ? JdAnalysisFollowStop::failures
                                                       : JdAnalysisFollowStop::timedOut);
        });
}

void JdAnalysisAttemptFollow::resumeStopped()
{
    // `follow` takes the id by value, so its reset of the stopped id does not disturb the id being
    // resumed.
    if (m_stoppedAttemptId)
        follow(*m_stoppedAttemptId);
}

void JdAnalysisAttemptFollow::cancel()
{
    m_follower.stop();
}

QCoro::Task<AttemptLookOutcome> JdAnalysisAttemptFollow::look(qint64 attemptId, AttemptFollowTicket ticket)
{
    const Result<JdAnalysisAttemptDetail> looked = co_await m_repository.getAttempt(attemptId);
    // A restart, a stop or the follow's end meanwhile makes this answer nobody's.
    if (!ticket.isCurrent())
        co_return AttemptLookOutcome::ended();

    if (const Error* error = looked.error()) {
        // A failed look keeps the attempt followed. The follower counts the failure returned here
        // and calls the stop handler if it gives up.
        m_callbacks.onLookFailed(error->error);
        m_callbacks.onChanged();
        co_return AttemptLookOutcome::failed(error->error);
    }
    const JdAnalysisAttemptDetail& detail = looked.value();
    m_callbacks.onDetail(detail);
    if (!isTerminal(detail.status)) {
        m_callbacks.onChanged();
        co_return AttemptLookOutcome::running();
    }
    // Cleared before the callbacks, so that an owner reading the followed id from them finds none.
    m_followedAttemptId.reset();
    m_callbacks.onChanged();
    m_callbacks.onEnded();
    co_return AttemptLookOutcome::ended();
}

void JdAnalysisAttemptFollow::stop(JdAnalysisFollowStop reason)
{
    // Copied before the reset below, or there would be nothing left to resume.
    m_stoppedAttemptId = m_followedAttemptId;
    m_followedAttemptId.reset();
    m_stopReason = reason;
    m_callbacks.onChanged();
}

} // namespace vantoro
