/*
 * Walks the repository's list of attempts, groups them by resume and keeps one summary per resume,
 * from which summaryFor answers. Every refresh passes through startRefresh, which lets one walk
 * run at a time, and runRefresh, which swaps in the new summaries and has scheduleRefresh arm the
 * next timer. The timer runs only while attempts are active, and gives up once the active set has
 * stayed the same for too long.
 */
#include "ui/resume_analysis/resume_analysis_summary_coordinator.h"

#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "ui/resume_analysis/resume_analysis_attempt_walk.h"
#include "ui/resume_analysis/resume_analysis_resume_id.h"
#include "utils/detached.h"

#include <QPointer>

#include <algorithm>

namespace vantoro {

ResumeAnalysisSummaryCoordinator::ResumeAnalysisSummaryCoordinator(ResumeAnalysisRepository& repository, Clock& clock,
                                                                   QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_clock(clock)
{
}

ResumeAnalysisSummaryCoordinator::~ResumeAnalysisSummaryCoordinator()
{
    dispose();
}

// Text that does not parse as an id is dropped and duplicates collapse in the set. No refresh is
// started here.
void ResumeAnalysisSummaryCoordinator::setResumeIds(const QStringList& resumeIds)
{
    if (m_isDisposed)
        return;
    QSet<qint64> ids;
    for (const QString& text : resumeIds) {
        if (const auto id = parseResumeAnalysisResumeId(text))
            ids.insert(*id);
    }
    m_resumeIds = std::move(ids);
}

void ResumeAnalysisSummaryCoordinator::load()
{
    // The loading flag is wanted until a first walk has succeeded; after a failed first walk, load
    // shows it again.
    refresh(!m_hasLoaded);
}

void ResumeAnalysisSummaryCoordinator::refresh(bool showLoading)
{
    if (m_isDisposed)
        return;
    // A refresh asked for from outside gives the timer its full time again, even when startRefresh
    // then finds a walk already running.
    restartActiveMeasure();
    startRefresh(showLoading);
}

void ResumeAnalysisSummaryCoordinator::resume()
{
    if (m_isDisposed || !hasActiveAttempts())
        return;
    restartActiveMeasure();
    startRefresh(false);
}

void ResumeAnalysisSummaryCoordinator::pause()
{
    m_refreshTimer.reset();
}

void ResumeAnalysisSummaryCoordinator::dispose()
{
    m_isDisposed = true;
    m_refreshTimer.reset();
}

ResumeAnalysisResumeSummary ResumeAnalysisSummaryCoordinator::summaryFor(const QString& resumeId) const
{
    const std::optional<qint64> id = parseResumeAnalysisResumeId(resumeId);
    // Before anything has loaded, a failure means the status is unknown, not that there is none.
    if (!id || (!m_hasLoaded && m_lastError))
        return ResumeAnalysisResumeSummary::unavailable();
    // An id without an entry reads as none, which also covers the time before the first walk has
    // answered.
    return m_summaries.value(*id, ResumeAnalysisResumeSummary::none());
}

void ResumeAnalysisSummaryCoordinator::startRefresh(bool showLoading)
{
    if (m_isDisposed || m_isRefreshing)
        return;
    m_isRefreshing = true;
    if (showLoading)
        m_isLoading = true;
    emit changed();
    runDetached(this, runRefresh());
}

QCoro::Task<void> ResumeAnalysisSummaryCoordinator::runRefresh()
{
    QPointer<ResumeAnalysisSummaryCoordinator> self(this);
    auto walk = walkResumeAnalysisAttempts(m_repository, std::nullopt, [self] { return self && !self->m_isDisposed; });
    const std::optional<Result<QList<ResumeAnalysisAttemptSummary>>> walked = co_await std::move(walk);
    // Gone or disposed: nothing may change any more.
    if (!self || !walked)
        co_return;
    // Both flags fall before changed is emitted, so a listener may start a new refresh from its
    // handler.
    m_isLoading = false;
    m_isRefreshing = false;

    if (const Error* error = walked->error()) {
        // The last good summaries stay; only the failure is new.
        m_lastError = error->error;
        ++m_failuresInARow;
        scheduleRefresh();
        emit changed();
        co_return;
    }

    QHash<qint64, QList<ResumeAnalysisAttemptSummary>> byResume;
    QSet<qint64> active;
    for (const ResumeAnalysisAttemptSummary& attempt : walked->value()) {
        byResume[attempt.resumeId].append(attempt);
        if (isActive(attempt.status))
            active.insert(attempt.attemptId);
    }
    QHash<qint64, ResumeAnalysisResumeSummary> summaries;
    summaries.reserve(byResume.size());
    for (auto it = byResume.cbegin(); it != byResume.cend(); ++it)
        summaries.insert(it.key(), summarizeResumeAnalysis(it.value()));

    // Any change in the set counts as progress: going from {7, 8} to {8} restarts the measure,
    // while {8} followed by {8} lets it run on towards kUnchangedActiveLimit.
    if (active != m_activeAttemptIds) {
        m_activeAttemptIds = std::move(active);
        restartActiveMeasure();
    }
    m_summaries = std::move(summaries);
    m_hasLoaded = true;
    m_lastError.reset();
    m_failuresInARow = 0;
    scheduleRefresh();
    emit changed();
}

void ResumeAnalysisSummaryCoordinator::scheduleRefresh()
{
    m_refreshTimer.reset();
    if (m_isDisposed || !hasActiveAttempts() || m_clock.elapsedMs() - m_activeSinceMs >= kUnchangedActiveLimit.count())
        return;
    // Doubled per failure since the last good refresh; the shift stops where the cap is passed.
    const int doublings = std::min(m_failuresInARow, 4);
    // No failure waits kRefreshInterval, two in a row wait 4 times that, four or more 16 times,
    // each cut to kMaxRefreshInterval.
    const std::chrono::milliseconds wait = std::min(kRefreshInterval * (1 << doublings), kMaxRefreshInterval);
    m_refreshTimer = m_clock.startTimer(wait, false, [this] {
        // The timer goes before the refresh it starts, which may arm the next one.
        const auto fired = std::move(m_refreshTimer);
        // Calls startRefresh and not refresh, which would restart the measure each time and so
        // never reach the limit.
        startRefresh(false);
    });
}

void ResumeAnalysisSummaryCoordinator::restartActiveMeasure()
{
    m_activeSinceMs = m_clock.elapsedMs();
}

} // namespace vantoro
