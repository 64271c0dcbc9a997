/*
 * Saves reviewed candidates through an attempt that is created once and then polled until it
 * succeeds, fails or runs out of time. `saveCandidates` admits one save at a time and fixes the
 * snapshot, `pollSave` drives the attempt, and `waitFor` turns a clock timer into something to
 * await. They share `m_saveOperation`, which outlives a single call so that a later save of the
 * same snapshot can resume it. The view model may be destroyed during an await, so a QPointer is
 * checked before members are used again.
 */
#include "data/repositories/interview/interview_knowledge_repository.h"
#include "domain/models/knowledge/knowledge_import_exceptions.h"
#include "knowledge_import_snapshot_key.h"
#include "knowledge_import_view_model.h"
#include "utils/format_error.h"
#include "utils/general_exception.h"
#include "utils/timeout_exception.h"

#include <QPointer>

#include <algorithm>

namespace vantoro {

namespace {

Error saveCancelled()
{
    return Error{makeFailure<GeneralException>(u"Knowledge import was cancelled"_qs)};
}

} // namespace

QCoro::Task<Result<qint64>> KnowledgeImportViewModel::saveCandidates(QList<KnowledgeImportCandidate> candidates,
                                                                     QString scopeKey)
{
    // Refused rather than queued, because two runs would share `m_saveOperation`.
    if (m_isSaving)
        co_return Error{makeFailure<GeneralException>(u"Knowledge candidates are already saving"_qs)};
    if (candidates.isEmpty())
        co_return formatError(u"No candidates selected"_qs);

    QString key = knowledgeImportSnapshotKey(scopeKey, candidates);
    // The same snapshot keeps its operation and with it the request id; an edited answer or
    // another scope gives a different key and starts afresh.
    if (!m_saveOperation || m_saveOperation->snapshotKey != key)
        m_saveOperation = SaveOperation{.snapshotKey = std::move(key),
                                        .requestId = m_dependencies.newRequestId(),
                                        .candidates = std::move(candidates),
                                        .attemptId = std::nullopt,
                                        .lastAttempt = std::nullopt};
    // Steady time: changing the system's clock neither ends nor stretches a save.
    const qint64 deadline = m_dependencies.clock.elapsedMs() + kSaveTimeout.count();
    // Set before the first suspension, so a call made while this one waits is turned away above.
    m_isSaving = true;
    m_errorText.reset();
    notify();

    QPointer<KnowledgeImportViewModel> self(this);
    const Result<qint64> outcome = co_await pollSave(deadline);
    if (!self)
        co_return outcome;
    m_isSaving = false;
    notify();
    co_return outcome;
}

QCoro::Task<Result<qint64>> KnowledgeImportViewModel::pollSave(qint64 deadline)
{
    QPointer<KnowledgeImportViewModel> self(this);
    InterviewKnowledgeRepository& repository = m_dependencies.repository;
    // No attempt is known when creation has not been tried or has not succeeded; the same request
    // id and candidates are then sent. Otherwise polling picks up from the last known attempt.
    if (!m_saveOperation->lastAttempt) {
        if (hasTimedOut(deadline))
            co_return saveTimedOut();
        // The copies live in the coroutine frame, since the operation may go with the view model
        // while the request runs.
        const QString requestId = m_saveOperation->requestId;
        const QList<KnowledgeImportCandidate> copies = m_saveOperation->candidates;
        const Result<KnowledgeImportSaveAttempt> created
            = co_await repository.createKnowledgeImportSaveAttempt(requestId, copies);
        if (!self)
            co_return saveCancelled();
        if (const Error* error = created.error())
            co_return saveFailed(error->error);
        m_saveOperation->attemptId = created.value().id;
        m_saveOperation->lastAttempt = created.value();
    }

    int failures = 0;
    for (;;) {
        // A copy, because the operation is reset below before the attempt's message and code are
        // read.
        const KnowledgeImportSaveAttempt attempt = *m_saveOperation->lastAttempt;
        // The operation is kept on success, so saving the same snapshot again returns the same
        // count without another request.
        if (attempt.status == KnowledgeImportSaveAttemptStatus::succeeded) {
            m_errorText.reset();
            co_return Ok{attempt.insertedCount};
        }
        // Ending here drops the operation, so the next save gets a new request id, whereas a
        // timeout keeps the old one.
        if (attempt.status == KnowledgeImportSaveAttemptStatus::failed || m_disposed) {
            m_saveOperation.reset();
            const QString message
                = attempt.errorMessage.value_or(QString::fromUtf16(KnowledgeImportSaveException::kDefaultMessage));
            m_errorText = message;
            co_return Error{makeFailure<KnowledgeImportSaveException>(attempt.errorCode, message)};
        }
        if (hasTimedOut(deadline))
            co_return saveTimedOut();
        const std::chrono::milliseconds left{deadline - m_dependencies.clock.elapsedMs()};
        // The wait is cut to the time left: with 300 ms to go and a backoff of 2000 ms it sleeps
        // 300 ms, and the check after it reports the timeout. Time may also run out between the
        // last check and this reading, hence the test for a positive wait.
        const std::chrono::milliseconds wait = std::min(backoffDuration(failures), left);
        if (wait.count() > 0 && !co_await waitFor(wait))
            co_return saveCancelled();
        if (!self || m_disposed)
            co_return saveCancelled();
        if (hasTimedOut(deadline))
            co_return saveTimedOut();
        const qint64 attemptId = m_saveOperation->attemptId.value_or(attempt.id);
        const Result<KnowledgeImportSaveAttempt> polled = co_await repository.getKnowledgeImportSaveAttempt(attemptId);
        if (!self)
            co_return saveCancelled();
        // A failed poll is not a failed save: the error text is set, the failure count goes into
        // the next delay, and the loop asks again until the deadline.
        if (const Error* error = polled.error()) {
            m_errorText = error->error->toString();
            ++failures;
            continue;
        }
        m_saveOperation->lastAttempt = polled.value();
        m_errorText.reset();
        failures = 0;
    }
}

QCoro::Task<bool> KnowledgeImportViewModel::waitFor(std::chrono::milliseconds delay)
{
    // The timer completes the wait with true; `pollSave` takes false as a wait that was called
    // off.
    Completer<bool> done;
    m_saveWait = done;
    m_saveWaitTimer = m_dependencies.clock.startTimer(delay, false, [done]() mutable { done.complete(true); });
    co_return co_await done.future();
}

bool KnowledgeImportViewModel::hasTimedOut(qint64 deadline) const
{
    return m_dependencies.clock.elapsedMs() >= deadline;
}

Result<qint64> KnowledgeImportViewModel::saveTimedOut()
{
    return saveFailed(makeFailure<TimeoutException>(
        u"Knowledge import save timed out"_qs, std::chrono::duration_cast<std::chrono::microseconds>(kSaveTimeout)));
}

// Leaves the operation in place, so the same candidates can be retried under the same request id.
Result<qint64> KnowledgeImportViewModel::saveFailed(Failure failure)
{
    m_errorText = failure->toString();
    return Error{std::move(failure)};
}

} // namespace vantoro
