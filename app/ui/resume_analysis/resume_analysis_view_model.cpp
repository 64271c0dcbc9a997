/*
 * Holds the state of one resume's analysis workspace: the attempts, the selected report, the tiers
 * on offer, and the issue to show. load restores an unfinished start, fetches config and attempts
 * together, then selects an attempt. m_starter carries out new starts and reports back through
 * callbacks, while m_follow polls a running attempt and asks judgePoll about each answer.
 * Coroutines hold a QPointer and test isGone after waiting, and m_selectionGeneration tells a late
 * answer from a current one. Changes reach listeners through notify, which falls silent after
 * dispose.
 */
#include "ui/resume_analysis/resume_analysis_view_model.h"

#include "application/resume_analysis/resume_analysis_resume_id.h"
#include "application/resume_analysis/resume_save_state.h"
#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "data/services/analytics/analytics_properties.h"
#include "data/services/analytics/app_analytics_service.h"
#include "utils/await_all.h"
#include "utils/detached.h"
#include "utils/enum_text.h"

#include <QPointer>

#include <algorithm>

namespace vantoro {

// Members are initialised in the order the class declares them, whatever the order written here.
// m_dependencies and m_rawResumeId must therefore be declared ahead of the members built from
// them. Reading the save status now lets handleResumeSaveChanged notice the end of a save that was
// already running.
ResumeAnalysisViewModel::ResumeAnalysisViewModel(Dependencies dependencies, QString rawResumeId, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_rawResumeId(std::move(rawResumeId))
    , m_resumeId(parseResumeAnalysisResumeId(m_rawResumeId))
    , m_lastSaveStatus(m_dependencies.saves.saveStatusFor(m_rawResumeId))
    , m_follow(
          m_dependencies.repository, m_dependencies.clock, this,
          [this](const Result<ResumeAnalysisAttemptDetail>& fetched) { return judgePoll(fetched); },
          [this](ResumeAnalysisIssueKind kind, const Failure& failure) { finishPollingWithIssue(kind, failure); })
    , m_starter({.pendingCreates = m_dependencies.pendingCreates,
                 .repository = m_dependencies.repository,
                 .saves = m_dependencies.saves,
                 .newRequestId = m_dependencies.newRequestId},
                m_rawResumeId, starterCallbacks(), this)
{
    connect(&m_starter.starting(), &CommandBase::changed, this, &ResumeAnalysisViewModel::notify);
    m_saveStateConnection = m_dependencies.saves.onSaveStateChanged(this, [this] { handleResumeSaveChanged(); });
}

ResumeAnalysisViewModel::~ResumeAnalysisViewModel()
{
    dispose();
}

// To be asked after each wait and before a member is touched. The QPointer turns null when the
// object is destroyed; the flag covers an object that was disposed but still exists. The pointer
// has to be tested first, as the flag lives inside the object.
bool ResumeAnalysisViewModel::isGone(const QPointer<ResumeAnalysisViewModel>& self)
{
    return !self || self->m_isDisposed;
}

ResumeAnalysisResumeSummary ResumeAnalysisViewModel::summary() const
{
    return summarizeResumeAnalysis(attempts());
}

std::optional<ResumeAnalysisAttemptSummary> ResumeAnalysisViewModel::activeAttempt() const
{
    return summary().activeAttempt;
}

std::optional<ResumeAnalysisAttemptSummary> ResumeAnalysisViewModel::latestSuccessfulAttempt() const
{
    return summary().latestSucceededAttempt;
}

// Has a value only while a newer analysis is under way: with 5 succeeded and 6 running it gives 5,
// and once 6 has ended it gives nothing, because there is no active attempt left to be previous
// to.
std::optional<ResumeAnalysisAttemptSummary> ResumeAnalysisViewModel::previousSuccessfulAttempt() const
{
    const ResumeAnalysisResumeSummary current = summary();
    return current.activeAttempt ? current.latestSucceededAttempt : std::nullopt;
}

bool ResumeAnalysisViewModel::showingPreviousReportWhileActive() const
{
    // Judged by the loaded detail, not by m_selectedAttemptId, which may already name an attempt
    // still being fetched.
    const std::optional<ResumeAnalysisAttemptSummary> active = activeAttempt();
    return active && m_selectedAttempt && m_selectedAttempt->status == ResumeAnalysisAttemptStatus::succeeded
        && m_selectedAttempt->attemptId != active->attemptId;
}

bool ResumeAnalysisViewModel::hasFailedUpdateWarning() const
{
    return summary().status == ResumeAnalysisResumeStatus::readyUpdateFailed;
}

QList<ResumeAnalysisTierOption> ResumeAnalysisViewModel::tierOptions() const
{
    return m_config ? resumeAnalysisTierOptions(*m_config) : QList<ResumeAnalysisTierOption>{};
}

// Empty while no config is loaded, and also when the chosen display tier has no matching tier in
// the service's list.
std::optional<ResumeAnalysisTierOption> ResumeAnalysisViewModel::selectedTierOption() const
{
    const QList<ResumeAnalysisTierOption> options = tierOptions();
    const auto found = std::find_if(options.begin(), options.end(), [this](const ResumeAnalysisTierOption& option) {
        return option.displayTier == m_selectedDisplayTier;
    });
    return found == options.end() ? std::nullopt : std::optional(*found);
}

ResumeSaveStatus ResumeAnalysisViewModel::resumeSaveStatus() const
{
    return m_dependencies.saves.saveStatusFor(m_rawResumeId);
}

Failure ResumeAnalysisViewModel::resumeSaveError() const
{
    return m_dependencies.saves.saveErrorFor(m_rawResumeId);
}

bool ResumeAnalysisViewModel::resumeReadyForAnalysis() const
{
    return m_dependencies.saves.canAnalyzeResume(m_rawResumeId);
}

bool ResumeAnalysisViewModel::canCreate() const
{
    // The attempts must have loaded without an error, since otherwise a running attempt could not
    // be ruled out and a second one might be started beside it.
    if (!m_resumeId || isCreating() || m_isRefreshingAttempts || !m_hasLoadedAttempts || m_attemptsError
        || activeAttempt() || !resumeReadyForAnalysis())
        return false;
    // A retry sends the written-down start again and needs no tier.
    if (pendingCreate())
        return true;
    return !m_isLoadingConfig && selectedTierOption().has_value();
}

// The first match wins, so the order is the priority: what the user's last action ran into, then a
// bad id, a failed save, polling, and the three loads. With a failed config and a polling issue
// together, the polling issue shows, and the config failure comes up once polling's is cleared.
std::optional<ResumeAnalysisIssue> ResumeAnalysisViewModel::issue() const
{
    using Kind = ResumeAnalysisIssueKind;
    if (m_actionIssue)
        return m_actionIssue;
    if (!m_resumeId)
        return ResumeAnalysisIssue{.kind = Kind::invalidResumeId};
    if (resumeSaveStatus() == ResumeSaveStatus::error)
        return ResumeAnalysisIssue{.kind = Kind::saveFailed, .error = resumeSaveError()};
    if (m_pollingIssue)
        return m_pollingIssue;
    if (m_attemptError)
        return ResumeAnalysisIssue{.kind = Kind::attemptLoadFailed, .error = m_attemptError};
    if (m_attemptsError)
        return ResumeAnalysisIssue{.kind = Kind::attemptsLoadFailed, .error = m_attemptsError};
    if (m_configError)
        return ResumeAnalysisIssue{.kind = Kind::configLoadFailed, .error = m_configError};
    return std::nullopt;
}

// Means something only while issue() holds a value; with none it returns invalidResumeId as a
// filler, so ask issue() first.
ResumeAnalysisIssueKind ResumeAnalysisViewModel::issueKind() const
{
    const std::optional<ResumeAnalysisIssue> current = issue();
    return current ? current->kind : ResumeAnalysisIssueKind::invalidResumeId;
}

// The order of the steps matters. The pending start is restored first because it sets the display
// tier that refreshConfig then checks against the offer. The attempts are fetched with default
// selection off, so that a pending start can be matched to one of them before any other attempt is
// selected.
QCoro::Task<void> ResumeAnalysisViewModel::load()
{
    if (m_isLoading || m_isDisposed)
        co_return;
    // Nothing is fetched for an id that did not parse; the signal lets listeners read the
    // invalidResumeId issue.
    if (!m_resumeId) {
        notify();
        co_return;
    }
    QPointer<ResumeAnalysisViewModel> self(this);
    m_isLoading = true;
    notify();
    track(u"workspace_opened"_qs);
    // No path below clears m_isLoading by hand; that is left to this scope object, so an early
    // co_return needs no extra code.
    const BusyScope loading(this, &ResumeAnalysisViewModel::m_isLoading);

    co_await restorePendingCreate();
    if (isGone(self))
        co_return;
    std::vector<QCoro::Task<void>> both;
    both.push_back(refreshConfig());
    both.push_back(refreshAttempts(false));
    co_await awaitAll(std::move(both));
    if (isGone(self))
        co_return;
    // When a pending start finds no match, the recovery marks the default selection as applied, so
    // the call below then does nothing and the setup stays on show.
    const bool adopted = co_await recoverPendingCreateFromLoadedAttempts();
    if (!adopted && !isGone(self))
        co_await applyDefaultSelectionOnce();
}

QCoro::Task<void> ResumeAnalysisViewModel::refreshConfig(bool clearActionIssue)
{
    if (m_isLoadingConfig || m_isDisposed)
        co_return;
    QPointer<ResumeAnalysisViewModel> self(this);
    m_isLoadingConfig = true;
    m_configError.reset();
    if (clearActionIssue)
        m_actionIssue.reset();
    notify();
    const BusyScope loading(this, &ResumeAnalysisViewModel::m_isLoadingConfig);

    const Result<ResumeAnalysisConfig> fetched = co_await m_dependencies.repository.getConfig();
    if (isGone(self))
        co_return;
    // A config loaded earlier is kept, so the tiers remain usable beside the error.
    if (const Error* error = fetched.error()) {
        m_configError = error->error;
        co_return;
    }
    m_config = fetched.value();
    // A choice that is still offered is kept. Otherwise the first offered tier is taken: with
    // standard chosen and only deep and precision on offer, it becomes deep.
    if (!selectedTierOption()) {
        const QList<ResumeAnalysisTierOption> options = tierOptions();
        m_selectedDisplayTier = options.isEmpty() ? ResumeAnalysisDisplayTier::standard : options.first().displayTier;
    }
}

// A call made while a refresh is running returns at once and is not queued. On failure the old
// list stays and m_attemptsError is set beside it.
QCoro::Task<void> ResumeAnalysisViewModel::refreshAttempts(bool applyDefaultSelection)
{
    if (!m_resumeId || m_isRefreshingAttempts || m_isDisposed)
        co_return;
    QPointer<ResumeAnalysisViewModel> self(this);
    const qint64 resumeId = *m_resumeId;
    m_isRefreshingAttempts = true;
    m_attemptsError.reset();
    notify();

    // The inner block ends the busy scope before the default selection is awaited. Otherwise the
    // refresh would count as running during the fetch of the attempt, holding back canCreate and
    // any further refresh.
    bool listed = false;
    {
        const BusyScope refreshing(this, &ResumeAnalysisViewModel::m_isRefreshingAttempts);
        // Named: a temporary in a co_await expression is destroyed twice by GCC 12.
        std::function<bool()> stillWanted = [self] { return !isGone(self); };
        const std::optional<Result<QList<ResumeAnalysisAttemptSummary>>> walked
            = co_await m_dependencies.repository.listAllAttempts(resumeId, std::move(stillWanted));
        // An empty result means stillWanted said no and the walk was given up; it must not be
        // taken for an empty list.
        if (!walked)
            co_return;
        if (const Error* error = walked->error()) {
            m_attemptsError = error->error;
            co_return;
        }
        QList<ResumeAnalysisAttemptSummary> mine;
        for (const ResumeAnalysisAttemptSummary& attempt : walked->value()) {
            if (attempt.resumeId == resumeId)
                mine.append(attempt);
        }
        setAttempts(std::move(mine));
        m_hasLoadedAttempts = true;
        listed = true;
    }
    if (listed && applyDefaultSelection)
        co_await applyDefaultSelectionOnce();
}

// Keeps the newest-first order of m_attempts. The list is sorted on our side, so it does not
// depend on the order in which the attempts came.
void ResumeAnalysisViewModel::setAttempts(QList<ResumeAnalysisAttemptSummary> attempts)
{
    std::stable_sort(attempts.begin(), attempts.end(), resumeAnalysisNewestFirst);
    m_attempts.replace(attempts);
}

// A failed or missing list does not use up the one chance, so a later good refresh can still
// select. An empty list does use it up.
QCoro::Task<void> ResumeAnalysisViewModel::applyDefaultSelectionOnce()
{
    if (m_defaultSelectionApplied || m_isDisposed || !m_hasLoadedAttempts || m_attemptsError)
        co_return;
    // Set before the wait below, so that a second call arriving meanwhile does not select again.
    m_defaultSelectionApplied = true;
    const ResumeAnalysisResumeSummary current = summary();
    // A running attempt comes first, then the newest report, then the newest failure. The
    // reference points into current, which has to stay alive as long as choice is used.
    const std::optional<ResumeAnalysisAttemptSummary>& choice = current.activeAttempt ? current.activeAttempt
        : current.latestSucceededAttempt                                              ? current.latestSucceededAttempt
                                                                                      : current.latestFailedAttempt;
    if (choice)
        co_await selectAttempt(choice->attemptId, false);
}

bool ResumeAnalysisViewModel::belongsToCurrentResume(const ResumeAnalysisAttemptDetail& detail) const
{
    // The first test turns away a detail that carries no resume id, so it is never shown as
    // belonging here.
    return detail.resumeId && detail.resumeId == m_resumeId;
}

// Makes an attempt the selected one and fetches its detail. Until the fetch succeeds,
// m_selectedAttempt keeps the earlier detail, while m_selectedAttemptId already names the new
// attempt; retrySelectedAttempt relies on that id after a failed fetch.
QCoro::Task<void> ResumeAnalysisViewModel::selectAttempt(qint64 attemptId, bool userInitiated)
{
    if (!m_resumeId || attemptId < 1 || m_isDisposed)
        co_return;
    QPointer<ResumeAnalysisViewModel> self(this);
    if (userInitiated)
        m_defaultSelectionApplied = true;
    m_isShowingSetup = false;
    m_actionIssue.reset();
    m_selectedAttemptId = attemptId;
    // Each selection takes its own number. If one takes 4 and a second takes 5 before the first
    // answer is back, the first sees that 4 is no longer current and leaves everything alone, the
    // loading flag included.
    const quint64 generation = ++m_selectionGeneration;
    m_isLoadingAttempt = true;
    m_attemptError.reset();
    notify();

    const Result<ResumeAnalysisAttemptDetail> fetched = co_await m_dependencies.repository.getAttempt(attemptId);
    // A newer selection, `startNew` or `dispose` owns the state now.
    if (isGone(self) || generation != m_selectionGeneration)
        co_return;
    if (const Error* error = fetched.error()) {
        m_attemptError = error->error;
    } else if (!belongsToCurrentResume(fetched.value())) {
        m_actionIssue = ResumeAnalysisIssue{.kind = ResumeAnalysisIssueKind::attemptResumeMismatch};
    } else {
        const ResumeAnalysisAttemptDetail& detail = fetched.value();
        m_selectedAttempt = detail;
        upsertAttemptFromDetail(detail);
        // A running attempt is followed from here on. The viewed event is sent for a succeeded
        // report only, not for a failed attempt.
        if (isActive(detail.status))
            startPolling(detail.attemptId);
        else if (detail.status == ResumeAnalysisAttemptStatus::succeeded)
            track(u"report_viewed"_qs, attemptProperty(detail.attemptId));
    }
    m_isLoadingAttempt = false;
    notify();
}

// Carries a fresh status into the list, so that summary() changes at once: when 6 is listed as
// running and its detail says succeeded, activeAttempt no longer returns it. An attempt missing
// from the list is not added.
void ResumeAnalysisViewModel::upsertAttemptFromDetail(const ResumeAnalysisAttemptDetail& detail)
{
    if (!m_resumeId)
        return;
    QList<ResumeAnalysisAttemptSummary> updated = attempts();
    const auto listed = std::find_if(updated.begin(), updated.end(), [&detail](const ResumeAnalysisAttemptSummary& a) {
        return a.attemptId == detail.attemptId;
    });
    if (listed == updated.end())
        return;
    listed->resumeId = *m_resumeId;
    listed->status = detail.status;
    setAttempts(std::move(updated));
}

void ResumeAnalysisViewModel::startNew()
{
    if (m_isDisposed)
        return;
    m_defaultSelectionApplied = true;
    m_isShowingSetup = true;
    // Makes a fetch still on its way stale. That fetch then returns without clearing
    // m_isLoadingAttempt, which is why the flag is cleared here.
    ++m_selectionGeneration;
    m_isLoadingAttempt = false;
    m_selectedAttempt.reset();
    m_attemptError.reset();
    m_actionIssue.reset();
    notify();
    track(u"analyze_another_clicked"_qs);
}

// Loads an attempt again and does not start a new analysis. With nothing selected it falls back in
// the same order as the default selection, and with no attempt at all it reloads the list.
QCoro::Task<void> ResumeAnalysisViewModel::retrySelectedAttempt()
{
    if (m_isDisposed)
        co_return;
    std::optional<qint64> attemptId = m_selectedAttemptId;
    if (!attemptId) {
        const ResumeAnalysisResumeSummary current = summary();
        for (const auto* candidate :
             {&current.activeAttempt, &current.latestSucceededAttempt, &current.latestFailedAttempt}) {
            if (*candidate) {
                attemptId = (*candidate)->attemptId;
                break;
            }
        }
    }
    if (attemptId)
        co_await selectAttempt(*attemptId);
    else
        co_await refreshAttempts();
}

void ResumeAnalysisViewModel::selectDisplayTier(ResumeAnalysisDisplayTier tier)
{
    // The tier of a start already written down cannot change.
    if (m_isDisposed || pendingCreate() || tier == m_selectedDisplayTier)
        return;
    m_selectedDisplayTier = tier;
    m_actionIssue.reset();
    notify();
    track(u"tier_selected"_qs, {{u"tier"_qs, name(tier)}});
}

void ResumeAnalysisViewModel::clearActionIssue()
{
    if (m_isDisposed || !m_actionIssue)
        return;
    m_actionIssue.reset();
    notify();
}

// The result goes back to the caller even when the object is gone, but the view state is then left
// alone.
QCoro::Task<Result<void>> ResumeAnalysisViewModel::retryResumeSave()
{
    QPointer<ResumeAnalysisViewModel> self(this);
    const Result<void> retried = co_await m_dependencies.saves.retryResumeSave(m_rawResumeId);
    if (isGone(self))
        co_return retried;
    if (const Error* error = retried.error())
        m_actionIssue = ResumeAnalysisIssue{.kind = ResumeAnalysisIssueKind::saveFailed, .error = error->error};
    else if (m_actionIssue && m_actionIssue->kind == ResumeAnalysisIssueKind::saveFailed)
        m_actionIssue.reset();
    notify();
    co_return retried;
}

void ResumeAnalysisViewModel::handleResumeSaveChanged()
{
    if (m_isDisposed)
        return;
    const ResumeSaveStatus status = m_dependencies.saves.saveStatusFor(m_rawResumeId);
    // A save can make the report on display stale; only a fresh read says so.
    if (m_lastSaveStatus == ResumeSaveStatus::saving && status == ResumeSaveStatus::idle)
        runDetached(this, revalidateSelectedReportAfterSave());
    m_lastSaveStatus = status;
    notify();
}

// Reads the generation without raising it, so it never displaces a selection; a selection made
// meanwhile wins and this answer is dropped. A failed fetch is ignored and the report on display
// stays.
QCoro::Task<void> ResumeAnalysisViewModel::revalidateSelectedReportAfterSave()
{
    if (!m_selectedAttempt || m_selectedAttempt->status != ResumeAnalysisAttemptStatus::succeeded)
        co_return;
    QPointer<ResumeAnalysisViewModel> self(this);
    const quint64 generation = m_selectionGeneration;
    const qint64 attemptId = m_selectedAttempt->attemptId;
    const Result<ResumeAnalysisAttemptDetail> fetched = co_await m_dependencies.repository.getAttempt(attemptId);
    if (isGone(self) || generation != m_selectionGeneration || !m_selectedAttempt
        || m_selectedAttempt->attemptId != attemptId || !fetched.ok() || !belongsToCurrentResume(fetched.value()))
        co_return;
    m_selectedAttempt = fetched.value();
    upsertAttemptFromDetail(fetched.value());
    notify();
}

AnalyticsProperties ResumeAnalysisViewModel::attemptProperty(qint64 attemptId)
{
    AnalyticsProperties properties;
    properties.set(u"attempt_id"_qs, attemptId);
    return properties;
}

void ResumeAnalysisViewModel::trackHistoryOpened()
{
    track(u"history_opened"_qs);
}

void ResumeAnalysisViewModel::trackStartInterview(std::optional<qint64> attemptId)
{
    track(u"go_interview_clicked"_qs, attemptId ? attemptProperty(*attemptId) : AnalyticsProperties{});
}

void ResumeAnalysisViewModel::track(const QString& action, const AnalyticsProperties& properties)
{
    AnalyticsProperties event{{u"screen"_qs, u"resume_analysis"_qs}, {u"action"_qs, action}};
    // The event is sent without a resume_id when the raw id did not parse.
    if (m_resumeId)
        event.set(u"resume_id"_qs, *m_resumeId);
    event.setAll(properties);
    // Never awaited: analytics must not hold up or fail the workspace.
    runDetached(this, m_dependencies.analytics.track(u"resume_analysis_action"_qs, std::move(event)));
}

void ResumeAnalysisViewModel::track(const QString& action)
{
    track(action, AnalyticsProperties{});
}

void ResumeAnalysisViewModel::notify()
{
    if (!m_isDisposed)
        emit changed();
}

// May be called more than once; the destructor calls it again. The flag is set first, so that
// anything the stops below set off already finds the object disposed and emits nothing.
void ResumeAnalysisViewModel::dispose()
{
    if (m_isDisposed)
        return;
    m_isDisposed = true;
    ++m_selectionGeneration;
    disconnect(m_saveStateConnection);
    m_follow.stop();
    m_starter.stop();
}

QCoro::Task<void> ResumeAnalysisViewModel::createAnalysis()
{
    // The request is built at the moment of the call, from the state as it is then, and may be
    // empty.
    return m_starter.start(startRequest());
}

// With a pending start the tier may be missing, for example when the config failed to load; the
// request then carries just the resume id. Without one, a selected tier is required.
std::optional<ResumeAnalysisStartRequest> ResumeAnalysisViewModel::startRequest() const
{
    const std::optional<ResumeAnalysisTierOption> option = selectedTierOption();
    if (!m_resumeId || m_isDisposed || (!pendingCreate() && !option) || !m_hasLoadedAttempts || m_attemptsError)
        return std::nullopt;
    // One analysis at a time per resume.
    if (activeAttempt())
        return std::nullopt;
    ResumeAnalysisStartRequest request{.resumeId = *m_resumeId};
    if (option) {
        request.displayTier = option->displayTier;
        request.backendTierId = option->tier.id;
    }
    return request;
}

// The callbacks capture this and read the state when they run, so the starter sees the attempts as
// they are at that moment and not as they were at construction.
ResumeAnalysisStarterCallbacks ResumeAnalysisViewModel::starterCallbacks()
{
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
    m_actionIssue.reset();
    m_pollingIssue.reset();
    notify();
}

QCoro::Task<bool> ResumeAnalysisViewModel::reloadAttemptsForStarter()
{
    QPointer<ResumeAnalysisViewModel> self(this);
    co_await refreshAttempts(false);
    // refreshAttempts returns no result, so success is read from the state. Both flags count:
    // m_hasLoadedAttempts stays true after one good load, even if the latest failed.
    co_return !isGone(self) && m_hasLoadedAttempts && !m_attemptsError;
}

// Takes the result by value because a coroutine copies such parameters into its own frame. The
// callback's argument is gone once the callback returns, so a reference would dangle after the
// first wait.
QCoro::Task<void> ResumeAnalysisViewModel::showCreatedAttempt(ResumeAnalysisCreateResult result)
{
    if (m_isDisposed)
        co_return;
    QPointer<ResumeAnalysisViewModel> self(this);
    // Set before the refresh, which could otherwise select some other attempt by default.
    m_defaultSelectionApplied = true;
    co_await refreshAttempts();
    if (isGone(self))
        co_return;
    // Must come before selectAttempt, whose status update reaches only attempts already in the
    // list.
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
    co_await selectAttempt(adopted.attemptId, false);
    if (isGone(self))
        co_return;
    // The status reported is the one the attempt had when it was adopted, not the one just
    // fetched.
    AnalyticsProperties recovered = attemptProperty(adopted.attemptId);
    recovered.set(u"status"_qs, name(adopted.status));
    track(u"submit_recovered"_qs, recovered);
}

// Tries to match a start whose outcome was never learned to an attempt in the loaded list. Returns
// true when one was adopted, which tells load to skip the default selection.
QCoro::Task<bool> ResumeAnalysisViewModel::recoverPendingCreateFromLoadedAttempts()
{
    if (!pendingCreate() || !m_hasLoadedAttempts || m_attemptsError)
        co_return false;
    QPointer<ResumeAnalysisViewModel> self(this);
    const std::optional<ResumeAnalysisAttemptSummary> adopted = co_await m_starter.adopt(attempts());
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
    // An issue already there is kept, as it may say more than the plain createFailed, which has no
    // error attached.
    if (!m_actionIssue)
        m_actionIssue = ResumeAnalysisIssue{.kind = ResumeAnalysisIssueKind::createFailed};
    notify();
    co_return false;
}

// Covers a refresh that failed or did not list the new attempt yet. With the entry in place, a
// result that is still active shows up in activeAttempt and holds back a second start.
void ResumeAnalysisViewModel::ensureCreatedAttempt(const ResumeAnalysisCreateResult& result)
{
    if (!m_resumeId)
        return;
    QList<ResumeAnalysisAttemptSummary> current = attempts();
    if (std::any_of(current.begin(), current.end(),
                    [&result](const ResumeAnalysisAttemptSummary& a) { return a.attemptId == result.attemptId; }))
        return;
    // Ahead of the rest, as it is the newest; the next refresh puts it where the service says.
    current.prepend(ResumeAnalysisAttemptSummary{.attemptId = result.attemptId,
                                                 .status = result.status,
                                                 .resumeId = *m_resumeId,
                                                 .createdAt = m_dependencies.clock.now().toMSecsSinceEpoch()});
    // Bypasses setAttempts and its sort, since createdAt is a local time here and a clock running
    // behind could move the entry down.
    m_attempts.replace(current);
}

// A pending start already in memory is left as it is. Otherwise the stored one is read, and its
// display tier becomes the selection, so the setup shows what the retry will send.
QCoro::Task<void> ResumeAnalysisViewModel::restorePendingCreate()
{
    if (!m_resumeId || pendingCreate())
        co_return;
    QPointer<ResumeAnalysisViewModel> self(this);
    const std::optional<Failure> failure = co_await m_starter.restore(*m_resumeId);
    if (isGone(self))
        co_return;
    if (failure)
        m_actionIssue = ResumeAnalysisIssue{.kind = ResumeAnalysisIssueKind::createFailed, .error = *failure};
    else if (pendingCreate())
        m_selectedDisplayTier = pendingCreate()->displayTier;
}

std::chrono::milliseconds ResumeAnalysisViewModel::pollElapsed() const
{
    return m_follow.elapsed();
}

// A different attempt clears the polling issue, which belonged to the one followed before. For the
// same attempt the issue stays and m_follow is merely asked to go on.
void ResumeAnalysisViewModel::startPolling(qint64 attemptId)
{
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
    // No issue is set for a single failed look. m_follow gets the error in the outcome and reports
    // through finishPollingWithIssue when it gives up.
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
    // The user may be reading an older report while this attempt runs, so the detail on display is
    // replaced only when it is the same attempt.
    if (m_selectedAttempt && m_selectedAttempt->attemptId == detail.attemptId)
        m_selectedAttempt = detail;
    if (!isActive(detail.status)) {
        m_follow.stop();
        AnalyticsProperties completed = attemptProperty(detail.attemptId);
        completed.set(u"status"_qs, name(detail.status));
        track(u"analysis_completed"_qs, completed);
        // The update above carried over the status alone, so the list is read again for the rest.
        // It runs detached because judgePoll has to return its outcome straight away.
        runDetached(this, refreshAttempts());
        notify();
        return AttemptLookOutcome::ended();
    }
    notify();
    return AttemptLookOutcome::running();
}

// Leaves the attempt in the list as it was. If it is listed as running, activeAttempt still
// returns it and canCreate stays false, although nobody is looking at it any more.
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
