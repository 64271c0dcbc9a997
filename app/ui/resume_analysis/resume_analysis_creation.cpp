/*
 * Starts an analysis and recovers one whose creation was left pending. The view model decides
 * whether a start is allowed and describes it; the starter carries it out and reports back through
 * callbacks. A created or adopted attempt ends up selected with the setup closed, while an unclear
 * recovery leaves the setup open with an issue. The coroutines check after a wait that the view
 * model still exists before they touch its state again.
 */
#include "data/services/analytics/analytics_properties.h"
#include "resume_analysis_view_model.h"
#include "utils/enum_text.h"

namespace vantoro {

QCoro::Task<void> ResumeAnalysisViewModel::createAnalysis()
{
    return m_starter.start(startRequest());
}

std::optional<ResumeAnalysisStartRequest> ResumeAnalysisViewModel::startRequest() const
{
    const std::optional<ResumeAnalysisTierOption> option = selectedTierOption();
    // A start needs a tier option unless a create is already pending. The attempts must also have
    // loaded without error, as otherwise the check for an active one below would prove nothing.
    if (!m_resumeId || m_isDisposed || (!pendingCreate() && !option) || !m_hasLoadedAttempts || m_attemptsError)
        return std::nullopt;
    // One analysis at a time per resume.
    if (activeAttempt())
        return std::nullopt;
    ResumeAnalysisStartRequest request{.resumeId = *m_resumeId};
    // With a pending create and no option, the tier fields keep their defaults.
    if (option) {
        request.displayTier = option->displayTier;
        request.backendTierId = option->tier.id;
    }
    return request;
}

ResumeAnalysisStarterCallbacks ResumeAnalysisViewModel::starterCallbacks()
{
    // The callbacks capture this view model directly, so they may be called only while it lives.
    // Those that suspend guard their own resumption with a QPointer.
    return {
        .attempts = [this] { return attempts(); },
        .reloadAttempts = [this] { return reloadAttemptsForStarter(); },
        .began = [this] { startBegan(); },
        .failed =
            [this](ResumeAnalysisIssue issue) {
                m_actionIssue = std::move(issue);
                notify();
            },
        .created = [this](ResumeAnalysisCreateResult created) { return showCreatedAttempt(created); },
        .adopted = [this](ResumeAnalysisAttemptSummary adopted) { return showAdoptedAttempt(adopted); },
        .track = [this](QString action, AnalyticsProperties properties) { track(action, properties); },
    };
}

void ResumeAnalysisViewModel::startBegan()
{
    // A new start clears the issues of earlier starts and of polling, so an old message does not
    // stand beside the new progress.
    m_actionIssue.reset();
    m_pollingIssue.reset();
    notify();
}

QCoro::Task<bool> ResumeAnalysisViewModel::reloadAttemptsForStarter()
{
    QPointer<ResumeAnalysisViewModel> self(this);
    co_await refreshAttempts(false);
    // The order matters: the members may be read only once the view model is known to exist. True
    // means the list is loaded and free of errors, so the starter can rely on it.
    co_return !isGone(self) && m_hasLoadedAttempts && !m_attemptsError;
}

QCoro::Task<void> ResumeAnalysisViewModel::showCreatedAttempt(ResumeAnalysisCreateResult result)
{
    if (m_isDisposed)
        co_return;
    QPointer<ResumeAnalysisViewModel> self(this);
    // Set before the refresh, so the selection already counts as made while the list reloads.
    m_defaultSelectionApplied = true;
    co_await refreshAttempts();
    if (isGone(self))
        co_return;
    // The refreshed list may lack the new attempt, or the refresh may have failed; the attempt
    // gets a row before it is selected.
    ensureCreatedAttempt(result);
    m_isShowingSetup = false;
    co_await selectAttempt(result.attemptId, false);
}

QCoro::Task<void> ResumeAnalysisViewModel::showAdoptedAttempt(ResumeAnalysisAttemptSummary adopted)
{
    if (m_isDisposed)
        co_return;
    QPointer<ResumeAnalysisViewModel> self(this);
    m_defaultSelectionApplied = true;
    m_isShowingSetup = false;
    // An adopted attempt was picked from the loaded list, so unlike a created one it needs no
    // refresh or added row first.
    co_await selectAttempt(adopted.attemptId, false);
    if (isGone(self))
        co_return;
    AnalyticsProperties recovered = attemptProperty(adopted.attemptId);
    recovered.set(u"status"_qs, name(adopted.status));
    track(u"submit_recovered"_qs, recovered);
}

QCoro::Task<bool> ResumeAnalysisViewModel::recoverPendingCreateFromLoadedAttempts()
{
    if (!pendingCreate() || !m_hasLoadedAttempts || m_attemptsError)
        co_return false;
    QPointer<ResumeAnalysisViewModel> self(this);
    const std::optional<ResumeAnalysisAttemptSummary> adopted = co_await m_starter.adopt(attempts());
    // The result still tells whether an attempt was adopted, but the view model's state is left
    // alone.
    if (isGone(self))
        co_return adopted.has_value();
    if (adopted) {
        co_await showAdoptedAttempt(*adopted);
        co_return true;
    }
    // None or several: which one is ours cannot be told; the start stays open for a retry.
    m_defaultSelectionApplied = true;
    m_isShowingSetup = true;
    m_selectedAttempt.reset();
    // A more specific issue that is already set is kept; the general one only fills the gap.
    if (!m_actionIssue)
        m_actionIssue = ResumeAnalysisIssue{.kind = ResumeAnalysisIssueKind::createFailed};
    notify();
    co_return false;
}

void ResumeAnalysisViewModel::ensureCreatedAttempt(const ResumeAnalysisCreateResult& result)
{
    if (!m_resumeId)
        return;
    QList<ResumeAnalysisAttemptSummary> current = attempts();
    // If the refresh already brought the attempt, the service's row stays as it is and no
    // duplicate is added.
    if (std::any_of(current.begin(), current.end(),
                    [&result](const ResumeAnalysisAttemptSummary& a) { return a.attemptId == result.attemptId; }))
        return;
    // Ahead of the rest, as it is the newest; the next refresh puts it where the service says.
    current.prepend(ResumeAnalysisAttemptSummary{.attemptId = result.attemptId,
                                                 .status = result.status,
                                                 .resumeId = *m_resumeId,
                                                 .createdAt = m_dependencies.clock.now().toMSecsSinceEpoch()});
    m_attempts.replace(current);
}

QCoro::Task<void> ResumeAnalysisViewModel::restorePendingCreate()
{
    // Without a resume there is nothing to look up, and a create already pending must not be
    // replaced by a stored one.
    if (!m_resumeId || pendingCreate())
        co_return;
    QPointer<ResumeAnalysisViewModel> self(this);
    const std::optional<Failure> failure = co_await m_starter.restore(*m_resumeId);
    if (isGone(self))
        co_return;
    // A failed restore is shown as a failed creation with its cause. After a successful one, the
    // tier of the pending create is selected again, so the setup matches what a retry would send.
    if (failure)
        m_actionIssue = ResumeAnalysisIssue{.kind = ResumeAnalysisIssueKind::createFailed, .error = *failure};
    else if (pendingCreate())
        m_selectedDisplayTier = pendingCreate()->displayTier;
}

} // namespace vantoro
