#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "data/services/analytics/analytics_properties.h"
#include "resume_analysis_polling_policy.h"
#include "resume_analysis_view_model.h"
#include "utils/detached.h"
#include "utils/enum_text.h"

namespace vantoro {

std::chrono::milliseconds ResumeAnalysisViewModel::pollElapsed() const
{
    if (!m_pollStartedAt)
        return std::chrono::milliseconds(0);
    // A clock set back counts as no time.
    return std::chrono::milliseconds(std::max<qint64>(m_pollStartedAt->msecsTo(m_dependencies.clock.now()), 0));
}

void ResumeAnalysisViewModel::startPolling(qint64 attemptId)
{
    if (m_polledAttemptId != attemptId) {
        cancelPolling();
        m_polledAttemptId = attemptId;
        m_pollStartedAt = m_dependencies.clock.now();
        m_consecutivePollFailures = 0;
        m_pollingIssue.reset();
        if (!m_isPollingPaused)
            scheduleNextPoll(attemptId);
        notify();
        return;
    }
    if (!m_isPollingPaused && !m_fetchingAttemptIds.contains(attemptId) && !m_pollTimer)
        scheduleNextPoll(attemptId);
}

void ResumeAnalysisViewModel::scheduleNextPoll(qint64 attemptId)
{
    m_pollTimer.reset();
    if (m_isDisposed || m_isPollingPaused || m_polledAttemptId != attemptId)
        return;
    const std::chrono::milliseconds elapsed = pollElapsed();
    if (elapsed >= ResumeAnalysisPollingPolicy::kMaxFollow) {
        finishPollingWithIssue(ResumeAnalysisIssueKind::pollingTimedOut);
        return;
    }
    m_pollTimer = m_dependencies.clock.startTimer(ResumeAnalysisPollingPolicy::intervalAt(elapsed), false,
                                                  [this, attemptId] { runDetached(this, pollOnce(attemptId)); });
}

QCoro::Task<void> ResumeAnalysisViewModel::pollOnce(qint64 attemptId, bool allowAfterTimeout)
{
    if (m_isDisposed || m_isPollingPaused || m_polledAttemptId != attemptId)
        co_return;
    m_pollTimer.reset();
    // A fetch still under way answers for this turn too; only the timer is armed again.
    if (!m_fetchingAttemptIds.contains(attemptId)) {
        if (!allowAfterTimeout && pollElapsed() >= ResumeAnalysisPollingPolicy::kMaxFollow) {
            finishPollingWithIssue(ResumeAnalysisIssueKind::pollingTimedOut);
            co_return;
        }
        QPointer<ResumeAnalysisViewModel> self(this);
        m_fetchingAttemptIds.insert(attemptId);
        const Result<ResumeAnalysisAttemptDetail> fetched = co_await m_dependencies.repository.getAttempt(attemptId);
        if (!self)
            co_return;
        m_fetchingAttemptIds.remove(attemptId);
        if (m_isDisposed || m_polledAttemptId != attemptId)
            co_return;

        if (const Error* error = fetched.error()) {
            if (++m_consecutivePollFailures >= ResumeAnalysisPollingPolicy::kMaxConsecutiveFailures) {
                finishPollingWithIssue(ResumeAnalysisIssueKind::pollingInterrupted, error->error);
                co_return;
            }
        } else {
            const ResumeAnalysisAttemptDetail& detail = fetched.value();
            if (!belongsToCurrentResume(detail)) {
                m_actionIssue = ResumeAnalysisIssue{.kind = ResumeAnalysisIssueKind::attemptResumeMismatch};
                cancelPolling();
                notify();
                co_return;
            }
            m_consecutivePollFailures = 0;
            m_pollingIssue.reset();
            upsertAttemptFromDetail(detail);
            if (m_selectedAttempt && m_selectedAttempt->attemptId == detail.attemptId)
                m_selectedAttempt = detail;
            if (!isActive(detail.status)) {
                cancelPolling();
                AnalyticsProperties completed = attemptProperty(detail.attemptId);
                completed.set(u"status"_qs, name(detail.status));
                track(u"analysis_completed"_qs, completed);
                runDetached(this, refreshAttempts());
                notify();
                co_return;
            }
        }
        notify();
    }
    scheduleNextPoll(attemptId);
}

void ResumeAnalysisViewModel::cancelPolling()
{
    m_pollTimer.reset();
    m_polledAttemptId.reset();
    m_pollStartedAt.reset();
}

void ResumeAnalysisViewModel::finishPollingWithIssue(ResumeAnalysisIssueKind kind, Failure error)
{
    m_pollingIssue = ResumeAnalysisIssue{.kind = kind, .error = std::move(error)};
    cancelPolling();
    notify();
}

void ResumeAnalysisViewModel::pausePolling()
{
    if (m_isDisposed)
        return;
    m_isPollingPaused = true;
    m_pollTimer.reset();
    notify();
}

void ResumeAnalysisViewModel::resumePolling()
{
    if (m_isDisposed || !m_isPollingPaused)
        return;
    m_isPollingPaused = false;
    notify();
    // One look at once, even past the follow limit: the attempt may have finished meanwhile.
    if (m_polledAttemptId)
        runDetached(this, pollOnce(*m_polledAttemptId, true));
}

void ResumeAnalysisViewModel::pollAttemptUntilTerminal(qint64 attemptId)
{
    if (attemptId < 1 || m_isDisposed)
        return;
    // Afresh: time and failures start again even for the attempt already followed.
    cancelPolling();
    startPolling(attemptId);
}

} // namespace vantoro
