/*
 * Binds the general follower to one analysis attempt: a look fetches the attempt, lets the owner's
 * judge decide and hands the verdict back to the follower. `m_attemptId` names the attempt being
 * followed and is emptied when the judge ends it, the follower gives up or `stop` is called; a
 * pause leaves it set.
 */
#include "application/resume_analysis/resume_analysis_attempt_follow.h"

#include "application/resume_analysis/resume_analysis_polling_policy.h"
#include "data/repositories/resume_analysis/resume_analysis_repository.h"

namespace vantoro {

ResumeAnalysisAttemptFollow::ResumeAnalysisAttemptFollow(ResumeAnalysisRepository& repository, Clock& clock,
                                                         QObject* context, Judge judge, GaveUp gaveUp)
    : m_repository(repository)
    , m_judge(std::move(judge))
    , m_gaveUp(std::move(gaveUp))
    , m_follower(clock, context)
{
}

void ResumeAnalysisAttemptFollow::followAfresh(qint64 attemptId)
{
    m_attemptId = attemptId;
    m_follower.follow(
        ResumeAnalysisPollingPolicy::followPolicy(),
        [this, attemptId](AttemptFollowTicket ticket) { return look(attemptId, std::move(ticket)); },
        [this](AttemptFollowStop reason, const Failure& failure) {
            // Emptied before the owner is told, so a `follow` for the same attempt from inside the
            // callback starts afresh.
            m_attemptId.reset();
            m_gaveUp(reason == AttemptFollowStop::failures ? ResumeAnalysisIssueKind::pollingInterrupted
                                                           : ResumeAnalysisIssueKind::pollingTimedOut,
                     failure);
        });
}

void ResumeAnalysisAttemptFollow::follow(qint64 attemptId)
{
    // An empty optional equals no id, so after a stop even the same attempt is followed afresh.
    if (m_attemptId == attemptId)
        m_follower.continueFollowing();
    else
        followAfresh(attemptId);
}

void ResumeAnalysisAttemptFollow::stop()
{
    m_attemptId.reset();
    m_follower.stop();
}

void ResumeAnalysisAttemptFollow::pause()
{
    m_follower.pause();
}

void ResumeAnalysisAttemptFollow::resume()
{
    m_follower.resume();
}

std::chrono::milliseconds ResumeAnalysisAttemptFollow::elapsed() const
{
    return m_attemptId ? m_follower.followedFor() : std::chrono::milliseconds(0);
}

QCoro::Task<AttemptLookOutcome> ResumeAnalysisAttemptFollow::look(qint64 attemptId, AttemptFollowTicket ticket)
{
    const Result<ResumeAnalysisAttemptDetail> fetched = co_await m_repository.getAttempt(attemptId);
    // Overtaken, stopped, or the owner is gone: the answer is nobody's.
    if (!ticket.isCurrent())
        co_return AttemptLookOutcome::ended();
    const AttemptLookOutcome outcome = m_judge(fetched);
    // The judge may itself have stopped this follow and started another; the second ticket check
    // keeps the new attempt's id from being erased.
    if (outcome.kind == AttemptLookOutcome::Kind::ended && ticket.isCurrent())
        m_attemptId.reset();
    co_return outcome;
}

} // namespace vantoro
