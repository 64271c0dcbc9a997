/*
 * Holds one summary per resume in a hash that a successful refresh replaces whole and a failed one
 * leaves alone. Callers' refreshes pass through `startRefresh`, which asks the follower for a
 * look; the follower runs `runRefresh` for these and for its own timed looks. The outcome returned
 * tells it whether to go on: there is a next look only while attempts are active.
 */
#include "application/resume_analysis/resume_analysis_summary_coordinator.h"

#include "application/resume_analysis/resume_analysis_resume_id.h"
#include "data/repositories/resume_analysis/resume_analysis_repository.h"

#include <QPointer>

namespace vantoro {

namespace {

AttemptFollowPolicy summaryRefreshPolicy()
{
    using Coordinator = ResumeAnalysisSummaryCoordinator;
    // From 2 s the waits after failures go 4, 8 and 16 s; the fourth doubling would give 32 s and
    // is cut to 30 s.
    return {.phases = {{std::chrono::milliseconds(0), Coordinator::kRefreshInterval}},
            // Doubled per failure since the last good refresh, up to the cap.
            .maxDoublings = 4,
            .maxInterval = Coordinator::kMaxRefreshInterval,
            .timeLimit = Coordinator::kUnchangedActiveLimit,
            .limitRule = AttemptFollowLimit::arming,
            .start = AttemptFollowStart::whenAsked};
}

} // namespace

ResumeAnalysisSummaryCoordinator::ResumeAnalysisSummaryCoordinator(ResumeAnalysisRepository& repository, Clock& clock,
                                                                   QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_follower(clock, this)
{
    m_follower.follow(summaryRefreshPolicy(),
                      [this](AttemptFollowTicket ticket) { return runRefresh(std::move(ticket)); });
}

ResumeAnalysisSummaryCoordinator::~ResumeAnalysisSummaryCoordinator()
{
    dispose();
}

void ResumeAnalysisSummaryCoordinator::setResumeIds(const QStringList& resumeIds)
{
    if (m_isDisposed)
        return;
    // Unreadable ids are skipped and duplicates collapse. The new set replaces the old one without
    // a `changed()`.
    QSet<qint64> ids;
    for (const QString& text : resumeIds) {
        if (const auto id = parseResumeAnalysisResumeId(text))
            ids.insert(*id);
    }
    m_resumeIds = std::move(ids);
}

void ResumeAnalysisSummaryCoordinator::load()
{
    refresh(!m_hasLoaded);
}

void ResumeAnalysisSummaryCoordinator::refresh(bool showLoading)
{
    if (m_isDisposed)
        return;
    m_follower.restartTime();
    startRefresh(showLoading);
}

void ResumeAnalysisSummaryCoordinator::resume()
{
    if (m_isDisposed || !hasActiveAttempts())
        return;
    m_follower.restartTime();
    startRefresh(false);
}

void ResumeAnalysisSummaryCoordinator::pause()
{
    m_follower.dropWait();
}

void ResumeAnalysisSummaryCoordinator::dispose()
{
    // Set before the follower stops, because the walk in `runRefresh` reads this flag to learn
    // whether to continue.
    m_isDisposed = true;
    m_follower.stop();
}

ResumeAnalysisResumeSummary ResumeAnalysisSummaryCoordinator::summaryFor(const QString& resumeId) const
{
    const std::optional<qint64> id = parseResumeAnalysisResumeId(resumeId);
    // Before anything has loaded, a failure means the status is unknown, not that there is none.
    if (!id || (!m_hasLoaded && m_lastError))
        return ResumeAnalysisResumeSummary::unavailable();
    return m_summaries.value(*id, ResumeAnalysisResumeSummary::none());
}

void ResumeAnalysisSummaryCoordinator::startRefresh(bool showLoading)
{
    if (m_isDisposed || m_isRefreshing)
        return;
    // Set before the look, so the `changed()` at the start of `runRefresh` already reports it.
    if (showLoading)
        m_isLoading = true;
    m_follower.lookNow();
}

QCoro::Task<AttemptLookOutcome> ResumeAnalysisSummaryCoordinator::runRefresh(AttemptFollowTicket ticket)
{
    m_isRefreshing = true;
    emit changed();
    QPointer<ResumeAnalysisSummaryCoordinator> self(this);
    // The walk may outlast this object, so the check tests the guarded pointer before it reads the
    // flag.
    auto walk = m_repository.listAllAttempts(std::nullopt, [self] { return self && !self->m_isDisposed; });
    const std::optional<Result<QList<ResumeAnalysisAttemptSummary>>> walked = co_await std::move(walk);
    // Gone or disposed: nothing may change any more.
    if (!self || !walked || !ticket.isCurrent())
        co_return AttemptLookOutcome::ended();
    m_isLoading = false;
    m_isRefreshing = false;

    if (const Error* error = walked->error()) {
        // The last good summaries stay; only the failure is new.
        m_lastError = error->error;
        emit changed();
        // Activity is judged by the last good refresh. A failed first load knows of no active
        // attempt, so it ends here and waits for a caller to refresh again.
        co_return hasActiveAttempts() ? AttemptLookOutcome::failed(m_lastError) : AttemptLookOutcome::ended();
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

    // The time limit runs only while the same attempts stay active: going from {7, 8} to {7}
    // restarts it, while {7} followed by {7} lets it run on.
    if (active != m_activeAttemptIds) {
        m_activeAttemptIds = std::move(active);
        m_follower.restartTime();
    }
    m_summaries = std::move(summaries);
    m_hasLoaded = true;
    m_lastError.reset();
    // Emitted after the summaries, flags and error are in place, so a slot that reads them sees
    // one consistent refresh.
    emit changed();
    co_return hasActiveAttempts() ? AttemptLookOutcome::running() : AttemptLookOutcome::ended();
}

} // namespace vantoro
