/*
 * Takes a picked resume file to a job on the service and keeps a device record that can find the
 * job again. uploadSteps reads and uploads the file and hands a record to storeAndCreate, which
 * writes it before submitCreate sends the create. A job in the answer goes to acceptJob; an
 * unclear outcome goes to lookupUnknownCreate, which may create again or wait on a timer. Store
 * actions queue on m_lockTail. After a wait, the upload and create steps check that the object
 * still exists and that isCurrent still holds before they report anything.
 */
#include "application/resume_import/resume_import_creation.h"

#include "application/resume_import/resume_import_log.h"
#include "application/resume_import/resume_import_request.h"
#include "application/resume_import/resume_import_timer.h"
#include "data/repositories/resume_import/resume_import_pending_store.h"
#include "data/services/api/api_error.h"
#include "data/services/api/api_request_cancellation.h"
#include "domain/models/file_intake/file_intake_rule.h"
#include "utils/detached.h"
#include "utils/format_error.h"

#include <QPointer>

namespace vantoro {

namespace {

// Client failure texts: shown as they are, whatever the language.
const QString kUnsafeState = u"无法安全保存导入状态，请重试"_qs;
const QString kCreateRefused = u"简历导入请求失败"_qs;
const QString kMismatchedJob = u"服务端返回了不匹配的导入任务"_qs;
const QString kReferenceExpired = u"上传凭证已过期，请重新选择简历"_qs;

constexpr qint64 kDuplicateRequestCode = 402009;
constexpr qint64 kUnknownRequestCode = 413001;

// Null when the failure is no ApiError; submitCreate and lookupUnknownCreate then treat the
// outcome as unknown.
const ApiError* apiErrorOf(const Error& error)
{
    return dynamic_cast<const ApiError*>(error.error.get());
}

// Shown as it is, whatever the language, like the other client texts.
const QString kUploadFailed = u"简历上传失败，请重试"_qs;

// The file's name without directories, and its type by extension.
Result<std::pair<QString, QString>> resumeFileNameAndType(const QString& path)
{
    QString normalized = path;
    normalized.replace(u'\\', u'/');
    const QString name = normalized.section(u'/', -1).trimmed();
    if (name.isEmpty())
        return formatError(u"resume filename is empty"_qs);
    const std::optional<QString> contentType = FileIntakeRule::resumeFile().contentTypeOf(name);
    if (!contentType)
        return formatError(u"unsupported resume file type"_qs);
    return Ok{std::pair(name, *contentType)};
}

} // namespace

ResumeImportCreation::ResumeImportCreation(ResumeImportPendingStore& store, ResumeImportRepository& repository,
                                           Clock& clock, ResumeImportCreationCallbacks callbacks, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_repository(repository)
    , m_clock(clock)
    , m_callbacks(std::move(callbacks))
    , m_files(clock)
{
    // The first store action waits on this completer too, so it must start out completed or that
    // action would never run.
    m_lockTail.complete(true);
}

ResumeImportCreation::~ResumeImportCreation()
{
    cancelAll();
}

qint64 ResumeImportCreation::nowMs() const
{
    return m_clock.now().toMSecsSinceEpoch();
}

template<typename T>
QCoro::Task<T> ResumeImportCreation::withPendingStoreLock(std::function<QCoro::Task<T>()> action)
{
    // Each call puts its own completer at the tail and waits for the one it displaced. With A
    // running, B waits on A's completer and C on B's, so they run in call order. The exchange has
    // to come before the first co_await, or two calls could wait on the same predecessor and run
    // together.
    Completer<bool> mine;
    const Completer<bool> previous = std::exchange(m_lockTail, mine);
    co_await previous.future();
    try {
        T result = co_await action();
        mine.complete(true);
        co_return result;
    } catch (...) {
        // A throwing action must release the lock as well, or the store actions queued behind it
        // would wait forever.
        mine.complete(true);
        throw;
    }
}

QCoro::Task<Result<std::optional<ResumeImportPendingRecord>>> ResumeImportCreation::readPending(QString scope)
{
    // The action captures the store and not `this`, so its turn in the queue does not depend on
    // this object still existing.
    ResumeImportPendingStore* store = &m_store;
    return withPendingStoreLock<Result<std::optional<ResumeImportPendingRecord>>>(
        [store, scope] { return store->read(scope); });
}

QCoro::Task<Result<void>> ResumeImportCreation::writePending(ResumeImportPendingRecord record)
{
    ResumeImportPendingStore* store = &m_store;
    return withPendingStoreLock<Result<void>>([store, record] { return store->write(record); });
}

QCoro::Task<Result<void>> ResumeImportCreation::clearPending(QString scope)
{
    ResumeImportPendingStore* store = &m_store;
    return withPendingStoreLock<Result<void>>([store, scope] { return store->clear(scope); });
}

QCoro::Task<void> ResumeImportCreation::clearPendingIfMatching(QString scope, QString requestId)
{
    ResumeImportPendingStore* store = &m_store;
    // Started outside the co_await: GCC 12 destroys a capturing lambda that is a temporary of a
    // co_await expression twice, which frees the captured texts early.
    auto cleared = withPendingStoreLock<Result<void>>([store, scope, requestId]() -> QCoro::Task<Result<void>> {
        // Reading and clearing share one turn of the lock, so no writePending can put another
        // request's record in place between the two. A failed read clears nothing.
        const auto stored = co_await store->read(scope);
        if (stored.ok() && stored.value() && stored.value()->requestId == requestId)
            co_return co_await store->clear(scope);
        co_return Ok{};
    });
    co_await std::move(cleared);
}

QCoro::Task<void> ResumeImportCreation::clearPendingIfExact(ResumeImportPendingRecord record)
{
    ResumeImportPendingStore* store = &m_store;
    // Outside the co_await, as above.
    auto cleared = withPendingStoreLock<Result<void>>([store, record]() -> QCoro::Task<Result<void>> {
        // The whole record is compared, not just the request id: if it has been replaced since,
        // the newer one stays.
        const auto stored = co_await store->read(record.accountScope);
        if (stored.ok() && stored.value() == record)
            co_return co_await store->clear(record.accountScope);
        co_return Ok{};
    });
    co_await std::move(cleared);
}

QCoro::Task<void> ResumeImportCreation::storeAndCreate(ResumeImportPendingRecord record, quint64 generation)
{
    QPointer<ResumeImportCreation> self(this);
    const auto written = co_await writePending(record);
    if (!self)
        co_return;
    // The account can change while the write waits its turn. The record just written would then
    // stay behind for work that no longer counts, so it is taken out again. This comes before the
    // error check so that stale work reports no failure.
    if (!m_callbacks.isCurrent(record.accountScope, generation)) {
        co_await clearPendingIfExact(record);
        co_return;
    }
    if (const Error* error = written.error()) {
        // No create goes out without a record that can find its job again.
        logResumeImportFailure(u"Refusing unsafe resume import create"_qs, error->error);
        m_callbacks.fail(record.requestId, kUnsafeState);
        co_return;
    }
    co_await submitCreate(record, generation, true);
}

QCoro::Task<void> ResumeImportCreation::resolve(ResumeImportPendingRecord record, quint64 generation)
{
    // Begins with a lookup, since the earlier create may have reached the service. Only a
    // not-found answer leads to another create.
    return lookupUnknownCreate(std::move(record), generation, true);
}

QCoro::Task<void> ResumeImportCreation::submitCreate(ResumeImportPendingRecord record, quint64 generation,
                                                     bool allowImmediateLookup)
{
    if (!m_callbacks.isCurrent(record.accountScope, generation))
        co_return;
    QPointer<ResumeImportCreation> self(this);
    const auto created
        = co_await resumeImportRequest(m_repository.createJob(record.requestId, record.uploadRef), m_clock);
    if (!self || !m_callbacks.isCurrent(record.accountScope, generation))
        co_return;
    if (created.ok()) {
        co_await acceptJob(record, created.value().job, generation);
        co_return;
    }
    const ApiError* apiError = apiErrorOf(*created.error());
    // Answered this way, the import is not failed but looked up by its request id. Passing false
    // keeps a not-found answer from leading straight back to another create, which could loop
    // between the two calls without a pause; the next try waits for the timer.
    if (apiError && apiError->businessCode() == kDuplicateRequestCode) {
        co_await lookupUnknownCreate(record, generation, false);
        co_return;
    }
    // A 400 or 422 is a final refusal, so the record goes and the import fails. A 408, a 500 or
    // above, or a failure that is no ApiError leaves open whether the job was created, so the
    // record stays and the code below finds out.
    if (apiError && apiError->httpStatusCode() < 500 && apiError->httpStatusCode() != 408) {
        co_await clearPending(record.accountScope);
        if (self && m_callbacks.isCurrent(record.accountScope, generation))
            m_callbacks.fail(record.requestId, kCreateRefused);
        co_return;
    }
    // The first create looks up at once; a create sent from a lookup waits for the timer. When
    // answers keep failing, the path is create, lookup with 404, create, then a pause, not an
    // endless run of requests.
    if (allowImmediateLookup)
        co_await lookupUnknownCreate(record, generation, true);
    else
        scheduleUnknownRecovery(record, generation);
}

QCoro::Task<void> ResumeImportCreation::lookupUnknownCreate(ResumeImportPendingRecord record, quint64 generation,
                                                            bool allowResubmit)
{
    if (!m_callbacks.isCurrent(record.accountScope, generation))
        co_return;
    QPointer<ResumeImportCreation> self(this);
    const auto found = co_await resumeImportRequest(m_repository.getJobByRequest(record.requestId), m_clock);
    if (!self || !m_callbacks.isCurrent(record.accountScope, generation))
        co_return;
    if (found.ok()) {
        noteAttempt(record.requestId, true);
        co_await acceptJob(record, found.value(), generation);
        co_return;
    }
    const ApiError* apiError = apiErrorOf(*found.error());
    const bool notFound
        = apiError && (apiError->httpStatusCode() == 404 || apiError->businessCode() == kUnknownRequestCode);
    if (notFound && allowResubmit) {
        // The create may be repeated only before expiresAt: with an expiry of 1000 it is sent
        // again at 999, while at 1000 the record is cleared and the import fails.
        if (nowMs() < record.expiresAt) {
            co_await submitCreate(record, generation, false);
            co_return;
        }
        co_await clearPending(record.accountScope);
        if (self && m_callbacks.isCurrent(record.accountScope, generation))
            m_callbacks.fail(record.requestId, kReferenceExpired);
        co_return;
    }
    // Reached by any other failure, and by not found when creating again is not allowed yet. The
    // failure is counted first so that the backoff behind the next delay includes it.
    noteAttempt(record.requestId, false);
    scheduleUnknownRecovery(record, generation);
}

void ResumeImportCreation::scheduleUnknownRecovery(const ResumeImportPendingRecord& record, quint64 generation)
{
    // Each request id has its own timer slot, so imports retry independently. The record is
    // captured by value because the caller's copy may be gone when the timer fires.
    startResumeImportTimer(
        m_clock, m_retryTimers[record.requestId], m_backoffs.value(record.requestId).delay(kUnknownCreateRetry),
        [this, record, generation] { runDetached(this, lookupUnknownCreate(record, generation, true)); });
}

QCoro::Task<void> ResumeImportCreation::acceptJob(ResumeImportPendingRecord record, ResumeImportJob job,
                                                  quint64 generation)
{
    if (job.requestId != record.requestId) {
        m_callbacks.fail(record.requestId, kMismatchedJob);
        co_return;
    }
    QPointer<ResumeImportCreation> self(this);
    // From here on the stored record names the job as well as the request, so the job can be found
    // by its id.
    const ResumeImportPendingRecord accepted = record.accepted(job.jobId);
    const auto written = co_await writePending(accepted);
    if (!self)
        co_return;
    if (!m_callbacks.isCurrent(record.accountScope, generation)) {
        co_await clearPendingIfExact(accepted);
        co_return;
    }
    // Only logged: the service already holds the job, so the import goes on without the updated
    // record.
    if (const Error* error = written.error())
        logResumeImportFailure(u"Unable to persist accepted resume import"_qs, error->error);
    m_callbacks.accepted(job, generation);
}

void ResumeImportCreation::noteAttempt(const QString& requestId, bool succeeded)
{
    if (succeeded)
        m_backoffs.remove(requestId);
    else
        m_backoffs[requestId].record(false);
    m_callbacks.retrying(requestId, !succeeded);
}

int ResumeImportCreation::failuresInARow(const QString& requestId) const
{
    return m_backoffs.value(requestId).failuresInARow();
}

void ResumeImportCreation::cancelRetry(const QString& requestId)
{
    // Dropping the handle stops a lookup that is still waiting. One already under way goes on, and
    // its isCurrent checks decide whether it counts.
    m_retryTimers.erase(requestId);
}

void ResumeImportCreation::forget(const QString& requestId)
{
    cancelRetry(requestId);
    m_backoffs.remove(requestId);
}

void ResumeImportCreation::cancelAll()
{
    // Apart from uploads, requests already under way are not stopped here; their coroutines end at
    // the next isCurrent check once that no longer holds.
    m_retryTimers.clear();
    m_backoffs.clear();
    for (const auto& upload : std::as_const(m_uploads))
        upload->cancel();
    m_uploads.clear();
}

QCoro::Task<void> ResumeImportCreation::uploadAndCreate(QString requestId, QString path, QString scope,
                                                        quint64 generation)
{
    QPointer<ResumeImportCreation> self(this);
    const std::optional<Failure> failure = co_await uploadSteps(requestId, path, scope, generation);
    if (self && failure && m_callbacks.isCurrent(scope, generation)) {
        logResumeImportFailure(u"Resume upload failed"_qs, *failure);
        m_callbacks.fail(requestId, kUploadFailed);
    }
}

QCoro::Task<std::optional<Failure>> ResumeImportCreation::uploadSteps(QString requestId, QString path, QString scope,
                                                                      quint64 generation)
{
    QPointer<ResumeImportCreation> self(this);
    // Called after a wait, before the import goes on. It tests `self` first, because m_callbacks
    // is a member and must not be read once the object is gone.
    const auto stillCurrent = [&] { return self && m_callbacks.isCurrent(scope, generation); };

    const auto bytes = co_await m_files.read(path, FileIntakeRule::resumeFile().maxBytes(), kFileReadLimit);
    if (!stillCurrent())
        co_return std::nullopt;
    if (const Error* error = bytes.error())
        co_return error->error;
    const auto nameAndType = resumeFileNameAndType(path);
    if (const Error* error = nameAndType.error())
        co_return error->error;
    const ResumeImportUploadFile file{
        .name = nameAndType.value().first, .contentType = nameAndType.value().second, .bytes = bytes.value()};

    m_callbacks.progress(requestId, ResumeImportClientPhase::preparing, 0);
    const auto target = co_await resumeImportRequest(m_repository.createUploadTarget(file), m_clock);
    if (!stillCurrent())
        co_return std::nullopt;
    if (const Error* error = target.error())
        co_return error->error;

    m_callbacks.progress(requestId, ResumeImportClientPhase::uploading, 0);
    auto cancellation = std::make_shared<ApiRequestCancellation>();
    // Registered before the request starts so that cancelAll can reach it.
    m_uploads.insert(requestId, cancellation);
    // Captures copies and a guarded pointer, because a progress report can arrive after the object
    // is gone or the account has changed.
    const auto onProgress = [self, requestId, scope, generation](double sent) {
        if (self && self->m_callbacks.isCurrent(scope, generation))
            self->m_callbacks.progress(requestId, ResumeImportClientPhase::uploading, sent);
    };
    const auto uploaded = co_await resumeImportRequest(
        m_repository.uploadToTarget(target.value(), file, onProgress, cancellation), m_clock, kUploadLimit);
    // An upload past its limit must not go on using the network.
    cancellation->cancel();
    if (self && m_uploads.value(requestId) == cancellation)
        m_uploads.remove(requestId);
    if (!stillCurrent())
        co_return std::nullopt;
    if (const Error* error = uploaded.error())
        co_return error->error;

    m_callbacks.progress(requestId, ResumeImportClientPhase::submitting, 1);
    // Tested before the record is stored, so an expired reference leaves nothing on the device to
    // look up.
    if (nowMs() >= target.value().expiresAt)
        co_return formatError(u"resume upload reference is expired"_qs).error;

    const ResumeImportPendingRecord record{.accountScope = scope,
                                           .requestId = requestId,
                                           .uploadRef = target.value().uploadRef,
                                           .phase = ResumeImportPendingPhase::awaitingCreate,
                                           .createdAt = nowMs(),
                                           .expiresAt = target.value().expiresAt,
                                           .jobId = std::nullopt};
    co_await storeAndCreate(record, generation);
    co_return std::nullopt;
}

} // namespace vantoro
