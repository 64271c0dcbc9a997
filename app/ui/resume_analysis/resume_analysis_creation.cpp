#include "data/repositories/resume_analysis/resume_analysis_pending_create_store.h"
#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "data/services/analytics/analytics_properties.h"
#include "data/services/api/api_error.h"
#include "resume_analysis_view_model.h"
#include "ui/resume_analysis/resume_save_state.h"
#include "utils/enum_text.h"
#include "utils/format_error.h"

namespace vantoro {

namespace {

constexpr qint64 kQuotaExhaustedCode = 402001;
constexpr qint64 kPlanRequiredCode = 402002;

bool isFormatFailure(const Failure& failure)
{
    return dynamic_cast<const FormatException*>(failure.get()) != nullptr;
}

ResumeAnalysisIssue createFailed(Failure error = {}, std::optional<qint64> businessCode = std::nullopt)
{
    return {.kind = ResumeAnalysisIssueKind::createFailed, .error = std::move(error), .businessCode = businessCode};
}

AnalyticsProperties failureReason(const QString& reason)
{
    AnalyticsProperties properties;
    properties.set(u"reason"_qs, reason);
    return properties;
}

} // namespace

QCoro::Task<void> ResumeAnalysisViewModel::createAnalysis()
{
    // One click or ten: one start.
    if (m_createInFlight) {
        const Completer<bool> running = *m_createInFlight;
        co_await running.future();
        co_return;
    }
    QPointer<ResumeAnalysisViewModel> self(this);
    Completer<bool> done;
    m_createInFlight = done;
    co_await runCreateAnalysis();
    if (self)
        m_createInFlight.reset();
    done.complete(true);
}

QCoro::Task<void> ResumeAnalysisViewModel::runCreateAnalysis()
{
    const std::optional<qint64> resumeId = m_resumeId;
    const std::optional<PendingResumeAnalysisCreate> pending = m_pendingCreate;
    const std::optional<ResumeAnalysisTierOption> option = selectedTierOption();
    if (!resumeId || m_isDisposed || (!pending && !option) || !m_hasLoadedAttempts || m_attemptsError)
        co_return;
    // One analysis at a time per resume.
    if (activeAttempt())
        co_return;

    QPointer<ResumeAnalysisViewModel> self(this);
    m_isCreating = true;
    m_actionIssue.reset();
    m_pollingIssue.reset();
    notify();
    const BusyScope creating(this, &ResumeAnalysisViewModel::m_isCreating);

    if (!co_await passSaveGate())
        co_return;

    PendingResumeAnalysisCreate operation;
    if (pending) {
        // A retry repeats the written-down start exactly, so the service can match it.
        operation = *pending;
    } else {
        operation = PendingResumeAnalysisCreate{.resumeId = *resumeId,
                                                .requestId = nextRequestId(),
                                                .displayTier = option->displayTier,
                                                .backendTierId = option->tier.id};
        for (const ResumeAnalysisAttemptSummary& attempt : attempts())
            operation.baselineAttemptIds.insert(attempt.attemptId);
        const Result<void> written = co_await m_dependencies.pendingCreates.write(operation.toRecord());
        if (isGone(self))
            co_return;
        // Without the record a lost reply could not be told from no start: send nothing.
        if (const Error* error = written.error()) {
            m_actionIssue = createFailed(error->error);
            track(u"submit_failed"_qs, failureReason(u"idempotency_persistence_failed"_qs));
            co_return;
        }
        m_pendingCreate = operation;
    }

    AnalyticsProperties clicked;
    clicked.set(u"tier"_qs, name(operation.displayTier));
    clicked.set(u"backend_tier"_qs, operation.backendTierId);
    clicked.set(u"retry"_qs, pending.has_value());
    track(u"submit_clicked"_qs, clicked);

    const Result<ResumeAnalysisCreateResult> answered = co_await m_dependencies.repository.createAnalysis(
        operation.requestId, operation.resumeId, operation.backendTierId);
    if (isGone(self))
        co_return;
    if (const Error* error = answered.error()) {
        co_await handleCreateError(error->error, operation);
        co_return;
    }
    const ResumeAnalysisCreateResult result = answered.value();
    co_await clearPendingCreate(operation);
    if (isGone(self))
        co_return;
    m_defaultSelectionApplied = true;
    co_await refreshAttempts();
    if (isGone(self))
        co_return;
    ensureCreatedAttempt(result);
    m_isShowingSetup = false;
    co_await selectAttempt(result.attemptId, false);
}

QCoro::Task<bool> ResumeAnalysisViewModel::passSaveGate()
{
    QPointer<ResumeAnalysisViewModel> self(this);
    const QString resume = m_rawResumeId;
    ResumeSaveState& saves = m_dependencies.saves;
    // Repeats only when another save was queued while this one ran; each turn waits for it.
    for (;;) {
        const Result<void> flushed = co_await saves.flushResumeSave(resume);
        if (isGone(self))
            co_return false;
        if (const Error* error = flushed.error()) {
            m_actionIssue = ResumeAnalysisIssue{.kind = ResumeAnalysisIssueKind::saveFailed, .error = error->error};
            track(u"submit_failed"_qs, failureReason(u"resume_save_failed"_qs));
            co_return false;
        }
        if (saves.saveStatusFor(resume) == ResumeSaveStatus::idle && !saves.hasPendingResumeSave(resume))
            co_return true;
    }
}

QString ResumeAnalysisViewModel::nextRequestId()
{
    QString id = m_dependencies.newRequestId ? m_dependencies.newRequestId().trimmed() : QString();
    if (id.isEmpty())
        id = vantoro::newRequestId();
    return id;
}

QCoro::Task<void> ResumeAnalysisViewModel::handleCreateError(Failure failure, PendingResumeAnalysisCreate pending)
{
    QPointer<ResumeAnalysisViewModel> self(this);
    std::optional<qint64> businessCode;
    if (const auto* api = dynamic_cast<const ApiError*>(failure.get()))
        businessCode = api->businessCode();

    if (businessCode == kQuotaExhaustedCode || businessCode == kPlanRequiredCode) {
        // Refused for good: the next start is a new request.
        co_await clearPendingCreate(pending);
        if (isGone(self))
            co_return;
    } else {
        // The service may have started it anyway: look before calling it a failure.
        const bool adopted = co_await recoverUncertainCreate(pending);
        if (isGone(self) || adopted)
            co_return;
    }
    m_actionIssue = createFailed(failure, businessCode);
    AnalyticsProperties failed = failureReason(name(ResumeAnalysisIssueKind::createFailed));
    if (businessCode)
        failed.set(u"business_code"_qs, *businessCode);
    track(u"submit_failed"_qs, failed);
}

QCoro::Task<bool> ResumeAnalysisViewModel::recoverUncertainCreate(PendingResumeAnalysisCreate pending)
{
    QPointer<ResumeAnalysisViewModel> self(this);
    co_await refreshAttempts(false);
    if (isGone(self) || m_attemptsError)
        co_return false;
    co_return co_await recoverPendingCreateFromLoadedAttempts(pending);
}

QCoro::Task<bool>
ResumeAnalysisViewModel::recoverPendingCreateFromLoadedAttempts(std::optional<PendingResumeAnalysisCreate> operation)
{
    const std::optional<PendingResumeAnalysisCreate> pending = operation ? operation : m_pendingCreate;
    if (!pending || !m_hasLoadedAttempts || m_attemptsError)
        co_return false;

    QList<ResumeAnalysisAttemptSummary> candidates;
    for (const ResumeAnalysisAttemptSummary& attempt : attempts()) {
        if (attempt.resumeId == pending->resumeId && !pending->baselineAttemptIds.contains(attempt.attemptId))
            candidates.append(attempt);
    }
    if (candidates.size() == 1) {
        QPointer<ResumeAnalysisViewModel> self(this);
        const ResumeAnalysisAttemptSummary adopted = candidates.first();
        co_await clearPendingCreate(*pending);
        if (isGone(self))
            co_return true;
        m_defaultSelectionApplied = true;
        m_isShowingSetup = false;
        co_await selectAttempt(adopted.attemptId, false);
        if (!isGone(self)) {
            AnalyticsProperties recovered = attemptProperty(adopted.attemptId);
            recovered.set(u"status"_qs, name(adopted.status));
            track(u"submit_recovered"_qs, recovered);
        }
        co_return true;
    }
    // None or several: which one is ours cannot be told; the record stays for a retry.
    if (!operation) {
        m_defaultSelectionApplied = true;
        m_isShowingSetup = true;
        m_selectedAttempt.reset();
        if (!m_actionIssue)
            m_actionIssue = createFailed();
        notify();
    }
    co_return false;
}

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
    m_attempts.replace(current);
}

QCoro::Task<void> ResumeAnalysisViewModel::clearPendingCreate(PendingResumeAnalysisCreate pending)
{
    m_pendingCreate.reset();
    // A record left behind only costs a later lookup that finds nothing new.
    static_cast<void>(co_await m_dependencies.pendingCreates.clear(pending.resumeId));
}

QCoro::Task<void> ResumeAnalysisViewModel::restorePendingCreate()
{
    if (!m_resumeId || m_pendingCreate)
        co_return;
    QPointer<ResumeAnalysisViewModel> self(this);
    const qint64 resumeId = *m_resumeId;
    ResumeAnalysisPendingCreateStore& store = m_dependencies.pendingCreates;
    const Result<std::optional<ResumeAnalysisPendingCreateRecord>> read = co_await store.read(resumeId);
    if (isGone(self))
        co_return;

    Failure failure;
    if (const Error* error = read.error()) {
        failure = error->error;
    } else if (const std::optional<ResumeAnalysisPendingCreateRecord>& record = read.value()) {
        Result<PendingResumeAnalysisCreate> restored = PendingResumeAnalysisCreate::fromRecord(*record);
        if (restored.ok() && restored.value().resumeId != resumeId)
            restored = formatError(u"Pending create resume mismatch"_qs);
        if (const Error* refused = restored.error()) {
            failure = refused->error;
        } else {
            m_pendingCreate = restored.value();
            m_selectedDisplayTier = m_pendingCreate->displayTier;
        }
    }
    if (!failure)
        co_return;
    m_actionIssue = createFailed(failure);
    // An unreadable record never becomes readable; a store that failed may work next time.
    if (isFormatFailure(failure))
        static_cast<void>(co_await store.clear(resumeId));
}

} // namespace vantoro
