#include "knowledge_import_saver.h"

#include "application/knowledge_base/knowledge_import_polling_policy.h"
#include "application/knowledge_base/knowledge_import_snapshot_key.h"
#include "data/repositories/knowledge/knowledge_repository.h"
#include "domain/models/knowledge/knowledge_import_exceptions.h"
#include "utils/general_exception.h"
#include "utils/timeout_exception.h"

#include <algorithm>

namespace vantoro {

namespace {

Error saveCancelled()
{
    return Error{makeFailure<GeneralException>(u"Knowledge import was cancelled"_qs)};
}

} // namespace

KnowledgeImportSaver::KnowledgeImportSaver(KnowledgeRepository& repository, Clock& clock, RequestIdSource newRequestId,
                                           ShowError showError)
    : m_repository(repository)
    , m_clock(clock)
    , m_newRequestId(std::move(newRequestId))
    , m_showError(std::move(showError))
{
}

KnowledgeImportSaver::~KnowledgeImportSaver()
{
    cancel();
}

void KnowledgeImportSaver::cancel()
{
    m_cancelled = true;
    m_waitTimer.reset();
    // The save waiting now ends at once and reports nothing.
    if (std::optional<Completer<bool>> wait = std::exchange(m_wait, std::nullopt))
        wait->complete(false);
}

QCoro::Task<Result<qint64>> KnowledgeImportSaver::save(QList<KnowledgeImportCandidate> candidates, QString scopeKey)
{
    QString key = knowledgeImportSnapshotKey(scopeKey, candidates);
    if (!m_operation || m_operation->snapshotKey != key)
        m_operation = Operation{.snapshotKey = std::move(key),
                                .requestId = m_newRequestId(),
                                .candidates = std::move(candidates),
                                .attemptId = std::nullopt,
                                .lastAttempt = std::nullopt};
    // Steady time: changing the system's clock neither ends nor stretches a save.
    return follow(m_clock.elapsedMs() + kTimeout.count());
}

QCoro::Task<Result<qint64>> KnowledgeImportSaver::follow(qint64 deadline)
{
    const LifetimeGuard::Watch self = m_lifetime.watch();
    if (!m_operation->lastAttempt) {
        if (hasTimedOut(deadline))
            co_return timedOut();
        const QString requestId = m_operation->requestId;
        const QList<KnowledgeImportCandidate> copies = m_operation->candidates;
        const Result<KnowledgeImportSaveAttempt> created
            = co_await m_repository.createKnowledgeImportSaveAttempt(requestId, copies);
        if (!self.alive())
            co_return saveCancelled();
        if (const Error* error = created.error())
            co_return failed(error->error);
        m_operation->attemptId = created.value().id;
        m_operation->lastAttempt = created.value();
    }

    int failures = 0;
    for (;;) {
        const KnowledgeImportSaveAttempt attempt = *m_operation->lastAttempt;
        if (attempt.status == KnowledgeImportSaveAttemptStatus::succeeded) {
            m_showError(std::nullopt);
            co_return Ok{attempt.insertedCount};
        }
        if (attempt.status == KnowledgeImportSaveAttemptStatus::failed || m_cancelled) {
            m_operation.reset();
            const QString message
                = attempt.errorMessage.value_or(QString::fromUtf16(KnowledgeImportSaveException::kDefaultMessage));
            m_showError(message);
            co_return Error{makeFailure<KnowledgeImportSaveException>(attempt.errorCode, message)};
        }
        if (hasTimedOut(deadline))
            co_return timedOut();
        const std::chrono::milliseconds left{deadline - m_clock.elapsedMs()};
        const std::chrono::milliseconds wait = std::min(KnowledgeImportPollingPolicy::delayAfter(failures), left);
        if (wait.count() > 0 && !co_await waitFor(wait))
            co_return saveCancelled();
        if (!self.alive() || m_cancelled)
            co_return saveCancelled();
        if (hasTimedOut(deadline))
            co_return timedOut();
        const qint64 attemptId = m_operation->attemptId.value_or(attempt.id);
        const Result<KnowledgeImportSaveAttempt> polled = co_await m_repository.getKnowledgeImportSaveAttempt(attemptId);
        if (!self.alive())
            co_return saveCancelled();
        if (const Error* error = polled.error()) {
            m_showError(error->error->toString());
            ++failures;
            continue;
        }
        m_operation->lastAttempt = polled.value();
        m_showError(std::nullopt);
        failures = 0;
    }
}

QCoro::Task<bool> KnowledgeImportSaver::waitFor(std::chrono::milliseconds delay)
{
    Completer<bool> done;
    m_wait = done;
    m_waitTimer = m_clock.startTimer(delay, false, [done]() mutable { done.complete(true); });
    co_return co_await done.future();
}

bool KnowledgeImportSaver::hasTimedOut(qint64 deadline) const
{
    return m_clock.elapsedMs() >= deadline;
}

Result<qint64> KnowledgeImportSaver::timedOut()
{
    return failed(makeFailure<TimeoutException>(u"Knowledge import save timed out"_qs,
                                                std::chrono::duration_cast<std::chrono::microseconds>(kTimeout)));
}

Result<qint64> KnowledgeImportSaver::failed(Failure failure)
{
    m_showError(failure->toString());
    return Error{std::move(failure)};
}

} // namespace vantoro
