/*
 * Takes one start from saved edits to an answered request: flush the resume, store the pending
 * record, send the create call, then clear the record and report the attempt. If the call fails
 * without a definite refusal, the attempts are reloaded and compared with those noted beforehand,
 * to find one the service made anyway. `m_pending` ties these steps together: it is set once a
 * record is stored or restored, reused by a retry and reset by `clear`. The owner may destroy or
 * stop the starter during a wait, so members are used again only after a check for both.
 */
#include "application/resume_analysis/resume_analysis_starter.h"

#include "application/resume_analysis/resume_save_state.h"
#include "data/repositories/resume_analysis/resume_analysis_pending_create_store.h"
#include "data/repositories/resume_analysis/resume_analysis_repository.h"
#include "data/services/api/api_error.h"
#include "utils/enum_text.h"
#include "utils/format_error.h"

#include <QPointer>

namespace vantoro {

namespace {

// Business codes that `handleCreateError` takes as a definite refusal, with no search for a new
// attempt.
constexpr qint64 kQuotaExhaustedCode = 402001;
constexpr qint64 kPlanRequiredCode = 402002;

bool isFormatFailure(const Failure& failure)
{
    return dynamic_cast<const FormatException*>(failure.get()) != nullptr;
}

AnalyticsProperties failureReason(const QString& reason)
{
    AnalyticsProperties properties;
    properties.set(u"reason"_qs, reason);
    return properties;
}

} // namespace

ResumeAnalysisStarter::ResumeAnalysisStarter(Dependencies dependencies, QString rawResumeId,
                                             ResumeAnalysisStarterCallbacks callbacks, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_rawResumeId(std::move(rawResumeId))
    , m_callbacks(std::move(callbacks))
    , m_starting([this](ResumeAnalysisStartRequest request) { return run(std::move(request)); }, this)
{
}

// A caller who joins a running start has its own request dropped: asking for deep while standard
// is under way still sends standard.
QCoro::Task<void> ResumeAnalysisStarter::start(std::optional<ResumeAnalysisStartRequest> request)
{
    // One click or ten: one start.
    return m_starts.run([this, request = std::move(request)] { return startOnce(request); });
}

QCoro::Task<void> ResumeAnalysisStarter::startOnce(std::optional<ResumeAnalysisStartRequest> request)
{
    // An absent request or a stopped starter ends here, before `began`, so the workspace sees no
    // start at all.
    if (request && !m_stopped)
        co_await m_starting.execute(*request);
}

QCoro::Task<Result<void>> ResumeAnalysisStarter::run(ResumeAnalysisStartRequest request)
{
    QPointer<ResumeAnalysisStarter> self(this);
    m_callbacks.began();
    // Retries pass the gate as well. On false the gate has already reported the failed save, or
    // the starter is gone or stopped, so nothing is left to tell.
    if (!co_await passSaveGate())
        co_return Ok{};

    // Copied because `clear` resets the member later; it also decides the `retry` property, which
    // is true for a start taken up by `restore` too.
    const std::optional<PendingResumeAnalysisCreate> retried = m_pending;
    PendingResumeAnalysisCreate operation;
    if (retried) {
        // A retry repeats the written-down start exactly, so the service can match it.
        operation = *retried;
    } else {
        operation = PendingResumeAnalysisCreate{.resumeId = request.resumeId,
                                                .requestId = nextRequestId(),
                                                .displayTier = request.displayTier,
                                                .backendTierId = request.backendTierId};
        // These ids are the baseline: an attempt of this resume that turns up later and is not
        // among them is taken as made by this start.
        for (const ResumeAnalysisAttemptSummary& attempt : m_callbacks.attempts())
            operation.baselineAttemptIds.insert(attempt.attemptId);
        const Result<void> written = co_await m_dependencies.pendingCreates.write(operation.toRecord());
        // The record may be stored by now although `m_pending` is not set; it stays there for a
        // later `restore`.
        if (!self || m_stopped)
            co_return Ok{};
        // Without the record a lost answer could not be told from no start: send nothing.
        if (const Error* error = written.error()) {
            fail({.kind = ResumeAnalysisIssueKind::createFailed, .error = error->error},
                 failureReason(u"idempotency_persistence_failed"_qs));
            co_return Error{error->error};
        }
        // Set once the write has succeeded, so after a failed write the next start gets a new
        // request id.
        m_pending = operation;
    }

    AnalyticsProperties clicked;
    clicked.set(u"tier"_qs, name(operation.displayTier));
    clicked.set(u"backend_tier"_qs, operation.backendTierId);
    clicked.set(u"retry"_qs, retried.has_value());
    m_callbacks.track(u"submit_clicked"_qs, clicked);

    // The values come from `operation`, not `request`, so a retry keeps its first tier even if the
    // user has since picked another.
    const Result<ResumeAnalysisCreateResult> answered = co_await m_dependencies.repository.createAnalysis(
        operation.requestId, operation.resumeId, operation.backendTierId);
    // An answer that comes after a stop leaves the record stored, so a later `restore` and `adopt`
    // can still find the attempt.
    if (!self || m_stopped)
        co_return Ok{};
    if (const Error* error = answered.error()) {
        co_await handleCreateError(error->error, operation);
        co_return Ok{};
    }
    const ResumeAnalysisCreateResult created = answered.value();
    // Closed before the owner is told, so `pending()` is already empty when `created` runs.
    co_await clear(operation);
    if (self && !m_stopped)
        co_await m_callbacks.created(created);
    co_return Ok{};
}

QCoro::Task<bool> ResumeAnalysisStarter::passSaveGate()
{
    QPointer<ResumeAnalysisStarter> self(this);
    const QString resume = m_rawResumeId;
    ResumeSaveState& saves = m_dependencies.saves;
    // Repeats only when another save was queued while this one ran; each turn waits for it.
    for (;;) {
        const Result<void> flushed = co_await saves.flushResumeSave(resume);
        if (!self || m_stopped)
            co_return false;
        if (const Error* error = flushed.error()) {
            fail({.kind = ResumeAnalysisIssueKind::saveFailed, .error = error->error},
                 failureReason(u"resume_save_failed"_qs));
            co_return false;
        }
        // Both checks are needed: an idle status alone would let through a save that is queued but
        // has not begun.
        if (saves.saveStatusFor(resume) == ResumeSaveStatus::idle && !saves.hasPendingResumeSave(resume))
            co_return true;
    }
}

QString ResumeAnalysisStarter::nextRequestId() const
{
    QString id = m_dependencies.newRequestId ? m_dependencies.newRequestId().trimmed() : QString();
    if (id.isEmpty())
        id = vantoro::newRequestId();
    return id;
}

QCoro::Task<void> ResumeAnalysisStarter::handleCreateError(Failure failure, PendingResumeAnalysisCreate pending)
{
    QPointer<ResumeAnalysisStarter> self(this);
    // Stays empty for a failure that is not an `ApiError`. An empty optional equals neither code,
    // so such a failure takes the recovery path below.
    std::optional<qint64> businessCode;
    if (const auto* api = dynamic_cast<const ApiError*>(failure.get()))
        businessCode = api->businessCode();

    if (businessCode == kQuotaExhaustedCode || businessCode == kPlanRequiredCode) {
        // Refused for good: the next start is a new request.
        co_await clear(pending);
        if (!self || m_stopped)
            co_return;
    } else {
        // The service may have started it anyway: look before calling it a failure.
        const bool adopted = co_await recoverUncertainCreate(pending);
        if (!self || m_stopped || adopted)
            co_return;
    }
    // After a refusal the start is closed. After a recovery that found no match `m_pending` is
    // still set, so the next start repeats the same request id.
    AnalyticsProperties reported = failureReason(name(ResumeAnalysisIssueKind::createFailed));
    if (businessCode)
        reported.set(u"business_code"_qs, *businessCode);
    fail({.kind = ResumeAnalysisIssueKind::createFailed, .error = failure, .businessCode = businessCode},
         std::move(reported));
}

QCoro::Task<bool> ResumeAnalysisStarter::recoverUncertainCreate(PendingResumeAnalysisCreate pending)
{
    QPointer<ResumeAnalysisStarter> self(this);
    const bool listed = co_await m_callbacks.reloadAttempts();
    // A failed reload does not show whether the attempt exists, so the start stays open.
    if (!self || m_stopped || !listed)
        co_return false;
    const std::optional<ResumeAnalysisAttemptSummary> found = co_await adoptFor(pending, m_callbacks.attempts());
    if (!found)
        co_return false;
    // The start is already closed here, so the result is true even when a stop keeps the owner
    // from being told.
    if (self && !m_stopped)
        co_await m_callbacks.adopted(*found);
    co_return true;
}

QCoro::Task<std::optional<ResumeAnalysisAttemptSummary>>
ResumeAnalysisStarter::adopt(QList<ResumeAnalysisAttemptSummary> attempts)
{
    if (!m_pending)
        co_return std::nullopt;
    // Passed by value, because `clear` resets `m_pending` and still needs the resume id
    // afterwards.
    co_return co_await adoptFor(*m_pending, std::move(attempts));
}

QCoro::Task<std::optional<ResumeAnalysisAttemptSummary>>
ResumeAnalysisStarter::adoptFor(PendingResumeAnalysisCreate pending, QList<ResumeAnalysisAttemptSummary> attempts)
{
    std::optional<ResumeAnalysisAttemptSummary> found;
    for (const ResumeAnalysisAttemptSummary& attempt : attempts) {
        // With a baseline of 11 and 12, a list of 11, 12 and 13 yields 13, while 13 and 14
        // together yield nothing.
        if (attempt.resumeId != pending.resumeId || pending.baselineAttemptIds.contains(attempt.attemptId))
            continue;
        // Several new ones: which one is ours cannot be told.
        if (found)
            co_return std::nullopt;
        found = attempt;
    }
    if (found)
        co_await clear(pending);
    co_return found;
}

QCoro::Task<void> ResumeAnalysisStarter::clear(PendingResumeAnalysisCreate pending)
{
    // Reset before the wait, so code that runs while the store works no longer sees an open start.
    m_pending.reset();
    // A record left behind only costs a later lookup that finds nothing new.
    static_cast<void>(co_await m_dependencies.pendingCreates.clear(pending.resumeId));
}

QCoro::Task<std::optional<Failure>> ResumeAnalysisStarter::restore(qint64 resumeId)
{
    // A start held in memory wins over the stored one. An empty result means no failure; whether a
    // start is open is told by `pending()`.
    if (m_pending || m_stopped)
        co_return std::nullopt;
    QPointer<ResumeAnalysisStarter> self(this);
    ResumeAnalysisPendingCreateStore& store = m_dependencies.pendingCreates;
    const Result<std::optional<ResumeAnalysisPendingCreateRecord>> read = co_await store.read(resumeId);
    if (!self || m_stopped)
        co_return std::nullopt;

    Failure failure;
    if (const Error* error = read.error()) {
        failure = error->error;
    } else if (const std::optional<ResumeAnalysisPendingCreateRecord>& record = read.value()) {
        Result<PendingResumeAnalysisCreate> restored = PendingResumeAnalysisCreate::fromRecord(*record);
        // The record carries its own resume id. A mismatch becomes a format failure, so the record
        // is dropped rather than sent for another resume.
        if (restored.ok() && restored.value().resumeId != resumeId)
            restored = formatError(u"Pending create resume mismatch"_qs);
        if (const Error* refused = restored.error())
            failure = refused->error;
        else
            m_pending = restored.value();
    }
    if (!failure)
        co_return std::nullopt;
    // An unreadable record never becomes readable; a store that failed may work next time.
    if (isFormatFailure(failure))
        static_cast<void>(co_await store.clear(resumeId));
    // `m_pending` was not set on this path, so the next start is a new request.
    co_return failure;
}

void ResumeAnalysisStarter::fail(ResumeAnalysisIssue issue, AnalyticsProperties reported)
{
    m_callbacks.failed(std::move(issue));
    m_callbacks.track(u"submit_failed"_qs, std::move(reported));
}

} // namespace vantoro
