/*
 * Saves reviewed candidates by creating a save attempt in the repository and polling it until it
 * succeeds, fails or runs out of time. save() picks or reuses the operation for the candidates'
 * snapshot, then waits on a completer that look(), the time limit or cancel() fulfils through
 * finish(). What the operation remembers decides what a repeated save does: send the same request
 * id again, follow the attempt already known, or return its stored count.
 */
#include "application/knowledge_base/knowledge_import_saver.h"

#include "application/knowledge_base/knowledge_import_polling_policy.h"
#include "application/knowledge_base/knowledge_import_snapshot_key.h"
#include "data/repositories/knowledge/knowledge_repository.h"
#include "domain/models/knowledge/knowledge_import_exceptions.h"
#include "utils/general_exception.h"
#include "utils/timeout_exception.h"


namespace vantoro {

namespace {

Error saveCancelled()
{
    return Error{makeFailure<GeneralException>(u"Knowledge import was cancelled"_qs)};
}

} // namespace

KnowledgeImportSaver::KnowledgeImportSaver(KnowledgeRepository& repository, Clock& clock, QObject* context,
                                           RequestIdSource newRequestId, ShowError showError)
    : m_repository(repository)
    , m_clock(clock)
    , m_newRequestId(std::move(newRequestId))
    , m_showError(std::move(showError))
    , m_follower(clock, context)
{
}

KnowledgeImportSaver::~KnowledgeImportSaver()
{
    cancel();
}

void KnowledgeImportSaver::cancel()
{
    // Not cleared again, so later saves end as cancelled too. The follower stops before the
    // waiting save is completed.
    m_cancelled = true;
    m_follower.stop();
    finish(saveCancelled());
}

QCoro::Task<Result<qint64>> KnowledgeImportSaver::save(QList<KnowledgeImportCandidate> candidates, QString scopeKey)
{
    QString key = knowledgeImportSnapshotKey(scopeKey, candidates);
    // An unchanged snapshot keeps its operation: after a failed create call the same request id
    // goes out again, and after a time-out the known attempt is followed further. Changed
    // candidates or another scope start a new one.
    if (!m_operation || m_operation->snapshotKey != key)
        m_operation = Operation{.snapshotKey = std::move(key),
                                .requestId = m_newRequestId(),
                                .candidates = std::move(candidates),
                                .attemptId = std::nullopt,
                                .lastAttempt = std::nullopt};
    // Steady time: changing the system's clock neither ends nor stretches a save.
    const qint64 deadline = m_clock.elapsedMs() + kTimeout.count();
    const LifetimeGuard::Watch self = m_lifetime.watch();
    if (m_cancelled)
        co_return saveCancelled();
    if (!m_operation->lastAttempt) {
        // Copies in the coroutine's frame stay valid across the wait, even if the saver and its
        // operation are destroyed meanwhile.
        const QString requestId = m_operation->requestId;
        const QList<KnowledgeImportCandidate> copies = m_operation->candidates;
        const Result<KnowledgeImportSaveAttempt> created
            = co_await m_repository.createKnowledgeImportSaveAttempt(requestId, copies);
        if (!self.alive() || m_cancelled)
            co_return saveCancelled();
        if (const Error* error = created.error())
            co_return failed(error->error);
        m_operation->attemptId = created.value().id;
        m_operation->lastAttempt = created.value();
    }
    // An attempt that is already over needs no polling: a snapshot that was stored before returns
    // its count here.
    if (std::optional<Result<qint64>> ended = outcome())
        co_return *ended;

    const Completer<Result<qint64>> done;
    m_done = done;
    // The limit counts from before the create call: if that took 4,000 ms, 596,000 ms are left for
    // following the attempt.
    m_follower.follow(KnowledgeImportPollingPolicy::savePolicy(std::chrono::milliseconds(deadline - m_clock.elapsedMs())),
                      [this](AttemptFollowTicket ticket) { return look(std::move(ticket)); },
                      [this](AttemptFollowStop, const Failure&) { finish(timedOut()); });
    co_return co_await done.future();
}

QCoro::Task<AttemptLookOutcome> KnowledgeImportSaver::look(AttemptFollowTicket ticket)
{
    const qint64 attemptId = m_operation->attemptId.value_or(m_operation->lastAttempt->id);
    const Result<KnowledgeImportSaveAttempt> polled = co_await m_repository.getKnowledgeImportSaveAttempt(attemptId);
    if (!ticket.isCurrent())
        co_return AttemptLookOutcome::ended();
    // A failed look is shown but does not end the save; the attempt may still be running.
    if (const Error* error = polled.error()) {
        m_showError(error->error->toString());
        co_return AttemptLookOutcome::failed(error->error);
    }
    m_operation->lastAttempt = polled.value();
    m_showError(std::nullopt);
    if (std::optional<Result<qint64>> ended = outcome()) {
        finish(std::move(*ended));
        co_return AttemptLookOutcome::ended();
    }
    co_return AttemptLookOutcome::running();
}

std::optional<Result<qint64>> KnowledgeImportSaver::outcome()
{
    const KnowledgeImportSaveAttempt& attempt = *m_operation->lastAttempt;
    if (attempt.status == KnowledgeImportSaveAttemptStatus::succeeded) {
        m_showError(std::nullopt);
        return Ok{attempt.insertedCount};
    }
    if (attempt.status != KnowledgeImportSaveAttemptStatus::failed)
        return std::nullopt;
    const QString message
        = attempt.errorMessage.value_or(QString::fromUtf16(KnowledgeImportSaveException::kDefaultMessage));
    std::optional<QString> code = attempt.errorCode;
    // Dropping the failed attempt gives the next save of the same candidates a new request id.
    // Message and code are copied first, because `attempt` refers into the operation.
    m_operation.reset();
    m_showError(message);
    return Error{makeFailure<KnowledgeImportSaveException>(std::move(code), message)};
}

void KnowledgeImportSaver::finish(Result<qint64> outcome)
{
    // Taking the completer out first makes a second call do nothing, so the first ending wins.
    if (std::optional<Completer<Result<qint64>>> done = std::exchange(m_done, std::nullopt))
        done->complete(std::move(outcome));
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
