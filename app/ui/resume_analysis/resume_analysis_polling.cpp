/*
 * Follows one running attempt through m_follow until it ends, and turns each fetched answer into
 * view state. startPolling hands over the attempt id, m_follow passes each result to judgePoll,
 * and the returned outcome says whether to keep looking. Trouble that ends the follow arrives
 * through finishPollingWithIssue instead.
 */
#include "data/services/analytics/analytics_properties.h"
#include "resume_analysis_view_model.h"
#include "utils/detached.h"
#include "utils/enum_text.h"

namespace vantoro {

std::chrono::milliseconds ResumeAnalysisViewModel::pollElapsed() const
{
    return m_follow.elapsed();
}

void ResumeAnalysisViewModel::startPolling(qint64 attemptId)
{
    // An attempt already followed takes the short way, so its polling issue is kept and no change
    // is signalled.
    if (m_follow.attemptId() == attemptId) {
        m_follow.follow(attemptId);
        return;
    }
    m_pollingIssue.reset();
    m_follow.followAfresh(attemptId);
    notify();
}

AttemptLookOutcome ResumeAnalysisViewModel::judgePoll(const Result<ResumeAnalysisAttemptDetail>& fetched)
{
    if (m_isDisposed)
        return AttemptLookOutcome::ended();
    // A failed look leaves attempt and list untouched; the outcome carries the error back to
    // m_follow.
    if (const Error* error = fetched.error()) {
        notify();
        return AttemptLookOutcome::failed(error->error);
    }
    const ResumeAnalysisAttemptDetail& detail = fetched.value();
    if (!belongsToCurrentResume(detail)) {
        m_actionIssue = ResumeAnalysisIssue{.kind = ResumeAnalysisIssueKind::attemptResumeMismatch};
        m_follow.stop();
        notify();
        return AttemptLookOutcome::ended();
    }
    m_pollingIssue.reset();
    upsertAttemptFromDetail(detail);
    if (m_selectedAttempt && m_selectedAttempt->attemptId == detail.attemptId)
        m_selectedAttempt = detail;
    // The follow is stopped before the list refresh starts, so a finished attempt is not looked at
    // again meanwhile.
    if (!isActive(detail.status)) {
        m_follow.stop();
        AnalyticsProperties completed = attemptProperty(detail.attemptId);
        completed.set(u"status"_qs, name(detail.status));
        track(u"analysis_completed"_qs, completed);
        runDetached(this, refreshAttempts());
        notify();
        return AttemptLookOutcome::ended();
    }
    notify();
    return AttemptLookOutcome::running();
}

void ResumeAnalysisViewModel::finishPollingWithIssue(ResumeAnalysisIssueKind kind, const Failure& error)
{
    m_pollingIssue = ResumeAnalysisIssue{.kind = kind, .error = error};
    notify();
}

void ResumeAnalysisViewModel::pausePolling()
{
    if (m_isDisposed)
        return;
    m_follow.pause();
    notify();
}

void ResumeAnalysisViewModel::resumePolling()
{
    // Without the pause test, a call could wake a follow that was never paused.
    if (m_isDisposed || !m_follow.isPaused())
        return;
    notify();
    // One look at once, even past the follow limit: the attempt may have finished meanwhile.
    m_follow.resume();
}

void ResumeAnalysisViewModel::pollAttemptUntilTerminal(qint64 attemptId)
{
    if (attemptId < 1 || m_isDisposed)
        return;
    // Afresh: time and failures start again even for the attempt already followed.
    m_follow.stop();
    startPolling(attemptId);
}

} // namespace vantoro
