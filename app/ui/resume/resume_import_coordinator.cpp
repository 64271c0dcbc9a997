/*
 * Takes a resume file from a local path through upload and job creation, and picks up unfinished
 * imports after sign-in or a return to the foreground. beginImport() adds a session and runs
 * uploadAndCreate() detached, while activate() resolves the account and leads into recover(). A
 * pending record is stored before the create request, so a create with an unknown outcome can be
 * looked up by its request id. Account switches, sign-out and disposal raise the generation, and
 * coroutines compare it after waiting so that stale work stops.
 */
#include "ui/resume/resume_import_coordinator.h"

#include "domain/models/file_intake/file_intake_rule.h"
#include "data/repositories/interview/resume_import_account_scope_provider.h"
#include "data/repositories/interview/resume_import_pending_store.h"
#include "data/services/api/api_error.h"
#include "data/services/api/api_request_cancellation.h"
#include "ui/resume/resume_import_failure_category.h"
#include "utils/detached.h"
#include "utils/format_error.h"
#include "utils/logging.h"

#include <QPointer>
#include <QUuid>

#include <algorithm>

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcResumeImportCoordinator, "ResumeImportCoordinator")

namespace {

// Client failure texts: shown as they are, whatever the language.
const QString kNoAccount = u"无法确认当前登录账号"_qs;
const QString kAnotherImport = u"已有简历正在导入"_qs;
const QString kUploadFailed = u"简历上传失败，请重试"_qs;
const QString kUnsafeState = u"无法安全保存导入状态，请重试"_qs;
const QString kCreateRefused = u"简历导入请求失败"_qs;
const QString kMismatchedJob = u"服务端返回了不匹配的导入任务"_qs;
const QString kReferenceExpired = u"上传凭证已过期，请重新选择简历"_qs;

// submitCreate() takes this code as a sign that the job may already exist and looks it up instead
// of failing the import.
constexpr qint64 kDuplicateRequestCode = 402009;
// lookupUnknownCreate() treats this code like HTTP 404: no job exists for the request id.
constexpr qint64 kUnknownRequestCode = 413001;

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Writes the failure's category to the log, not the failure itself.
void logFailure(const QString& message, const Failure& failure, QtMsgType level = QtWarningMsg)
{
    const QString line = message + u"; failure="_qs + resumeImportSafeFailureCategory(failure);
    if (level == QtDebugMsg)
        qCDebug(lcResumeImportCoordinator).noquote() << line;
    else
        qCWarning(lcResumeImportCoordinator).noquote() << line;
}

// Null when the failure is of another type. The pointer borrows from `error` and must not outlive
// it.
const ApiError* apiErrorOf(const Error& error)
{
    return dynamic_cast<const ApiError*>(error.error.get());
}

// The file's name without directories, and its type by extension.
Result<std::pair<QString, QString>> resumeFileNameAndType(const QString& path)
{
    // Both separator styles are accepted: "C:\docs\cv.pdf" becomes "C:/docs/cv.pdf" and yields
    // "cv.pdf". A path that ends in a separator yields an empty name and is refused.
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

ResumeImportCoordinator::ResumeImportCoordinator(ResumeImportAccountScopeProvider& scopes,
                                                 ResumeImportPendingStore& store, ResumeReader readResume,
                                                 std::unique_ptr<ResumeImportRepository> repository, Clock& clock,
                                                 RequestIdFactory newRequestId, QObject* parent)
    : QObject(parent)
    , m_scopes(scopes)
    , m_store(store)
    , m_readResume(std::move(readResume))
    , m_repository(std::move(repository))
    , m_clock(clock)
    , m_newRequestId(newRequestId ? std::move(newRequestId) : RequestIdFactory(newUuid))
    , m_files(clock)
{
    // The first caller of withPendingStoreLock() waits on this tail; left incomplete, it would
    // block every store access for good.
    m_lockTail.complete(true);
}

ResumeImportCoordinator::~ResumeImportCoordinator()
{
    dispose();
}

// False once disposed, after the generation has moved on, or while no account is known, since an
// empty optional equals no scope.
bool ResumeImportCoordinator::isCurrent(const QString& scope, quint64 generation) const
{
    return !m_disposed && m_accountScope == scope && m_generation == generation;
}

bool ResumeImportCoordinator::isGenerationCurrent(quint64 generation) const
{
    return !m_disposed && m_accountScope && m_generation == generation;
}

qint64 ResumeImportCoordinator::nowMs() const
{
    return m_clock.now().toMSecsSinceEpoch();
}

// Runs store actions one at a time in call order: each call puts its own completer at the tail and
// waits for the one it replaced. With A, B and C queued, B waits for A and C for B. An action must
// not take the lock again, because the inner call would wait for the outer one, which cannot
// finish before it.
template<typename T>
QCoro::Task<T> ResumeImportCoordinator::withPendingStoreLock(std::function<QCoro::Task<T>()> action)
{
    Completer<bool> mine;
    const Completer<bool> previous = std::exchange(m_lockTail, mine);
    co_await previous.future();
    try {
        T result = co_await action();
        mine.complete(true);
        co_return result;
    } catch (...) {
        // Released on failure too, or everything queued behind this action would wait forever.
        // Only the frame's own completer is used here, not a member.
        mine.complete(true);
        throw;
    }
}

QCoro::Task<Result<std::optional<ResumeImportPendingRecord>>> ResumeImportCoordinator::readPending(QString scope)
{
    // The queued action holds the store rather than `this`, so it does not touch the coordinator
    // if that is gone by the time its turn comes.
    ResumeImportPendingStore* store = &m_store;
    return withPendingStoreLock<Result<std::optional<ResumeImportPendingRecord>>>(
        [store, scope] { return store->read(scope); });
}

QCoro::Task<Result<void>> ResumeImportCoordinator::writePending(ResumeImportPendingRecord record)
{
    ResumeImportPendingStore* store = &m_store;
    return withPendingStoreLock<Result<void>>([store, record] { return store->write(record); });
}

QCoro::Task<Result<void>> ResumeImportCoordinator::clearPending(QString scope)
{
    ResumeImportPendingStore* store = &m_store;
    return withPendingStoreLock<Result<void>>([store, scope] { return store->clear(scope); });
}

// Reads and clears under a single lock, so no other write can come between the check and the
// clear. The request id alone decides, whatever phase the record is in; a failed read clears
// nothing.
QCoro::Task<void> ResumeImportCoordinator::clearPendingIfMatching(QString scope, QString requestId)
{
    ResumeImportPendingStore* store = &m_store;
    // Started outside the co_await: GCC 12 destroys a capturing lambda that is a temporary of a
    // co_await expression twice, which frees the captured texts early.
    auto cleared = withPendingStoreLock<Result<void>>([store, scope, requestId]() -> QCoro::Task<Result<void>> {
        const auto stored = co_await store->read(scope);
        if (stored.ok() && stored.value() && stored.value()->requestId == requestId)
            co_return co_await store->clear(scope);
        co_return Ok{};
    });
    co_await std::move(cleared);
}

// Stricter than matching by request id: the record is cleared only while it still equals the one
// given, so one that has since been replaced, or moved on to the accepted phase, stays.
QCoro::Task<void> ResumeImportCoordinator::clearPendingIfExact(ResumeImportPendingRecord record)
{
    ResumeImportPendingStore* store = &m_store;
    // Outside the co_await, as above.
    auto cleared = withPendingStoreLock<Result<void>>([store, record]() -> QCoro::Task<Result<void>> {
        const auto stored = co_await store->read(record.accountScope);
        if (stored.ok() && stored.value() == record)
            co_return co_await store->clear(record.accountScope);
        co_return Ok{};
    });
    co_await std::move(cleared);
}

QCoro::Task<void> ResumeImportCoordinator::activate(bool forceRecovery)
{
    if (m_disposed || !m_authenticated)
        co_return;
    QPointer<ResumeImportCoordinator> self(this);
    // Taken before the account lookup, so that a sign-out or account switch during the wait makes
    // the answer stale.
    const quint64 generation = m_generation;
    const auto scope = co_await m_scopes.currentAccountScope();
    if (!self || m_disposed || !m_authenticated || generation != m_generation)
        co_return;
    if (const Error* error = scope.error()) {
        logFailure(u"Unable to resolve resume import account"_qs, error->error);
        co_return;
    }
    if (!scope.value() || scope.value()->isEmpty())
        co_return;
    const QString resolved = *scope.value();
    if (m_accountScope != resolved)
        switchToAccount(resolved);
    // Recovery runs once per account unless forced, as onForeground() does.
    if (m_recoveryDone && !forceRecovery)
        co_return;
    co_await recover();
    // The account may have changed while recovery ran, and the new one still needs its own. The
    // flag is also set when recovery's requests failed, since recover() reports no result.
    if (self && m_accountScope == resolved)
        m_recoveryDone = true;
}

void ResumeImportCoordinator::switchToAccount(const QString& scope)
{
    // Raised before the cancelling, so work that resumes because of it already sees itself as
    // stale.
    ++m_generation;
    cancelAsyncWork();
    // Imports started before the first account was known belong to it.
    if (m_accountScope)
        m_sessions.clear();
    clearInFlight();
    m_recovery.reset();
    m_recoveryDone = false;
    m_accountScope = scope;
    safeNotify();
}

QCoro::Task<void> ResumeImportCoordinator::onAuthenticationChanged(bool isAuthenticated)
{
    if (m_disposed)
        co_return;
    if (isAuthenticated) {
        m_authenticated = true;
        co_await activate();
        co_return;
    }
    m_authenticated = false;
    // Takes the scope out so that isCurrent() fails from here on, yet keeps it for clearing the
    // stored record at the end. The state in memory is reset and announced first, without waiting
    // for the store.
    const std::optional<QString> previous = std::exchange(m_accountScope, std::nullopt);
    ++m_generation;
    m_recovery.reset();
    m_recoveryDone = false;
    cancelAsyncWork();
    m_sessions.clear();
    clearInFlight();
    safeNotify();
    if (previous)
        co_await clearPending(*previous);
}

QCoro::Task<void> ResumeImportCoordinator::onForeground()
{
    // Forced, because jobs may have moved on in the background even though this account was
    // already recovered.
    return activate(true);
}

QCoro::Task<void> ResumeImportCoordinator::recover()
{
    if (m_disposed || !m_accountScope)
        co_return;
    if (m_recovery) {
        // A copy, since m_recovery may be reset during the wait. Callers that arrive while a
        // recovery runs share it instead of starting a second one.
        const Completer<bool> running = *m_recovery;
        co_await running.future();
        co_return;
    }
    QPointer<ResumeImportCoordinator> self(this);
    Completer<bool> done;
    m_recovery = done;
    // Keeps a late recovery from clearing a newer one's completer. If run 1 is still waiting when
    // an account switch starts run 2, run 1 finishes with 1 against 2 and leaves m_recovery alone.
    const quint64 run = ++m_recoveryRun;
    co_await runRecovery(*m_accountScope, m_generation);
    if (self && m_recoveryRun == run)
        m_recovery.reset();
    // Completed even when the coordinator is gone, so that waiting callers are released.
    done.complete(true);
}

QCoro::Task<void> ResumeImportCoordinator::runRecovery(QString scope, quint64 generation)
{
    QPointer<ResumeImportCoordinator> self(this);
    const auto stored = co_await readPending(scope);
    if (!self || !isCurrent(scope, generation))
        co_return;
    // An unreadable record does not end recovery; the server's list below is still asked for.
    if (const Error* error = stored.error()) {
        logFailure(u"Failed to read pending resume import"_qs, error->error);
    } else if (const auto& record = stored.value()) {
        if (indexOf(record->requestId) < 0) {
            // Progress starts at 1 because a record is stored only after its upload has finished.
            putSession(ResumeImportSession(record->requestId, ResumeImportClientPhase::queued, 1));
            safeNotify();
        }
        // An accepted record has a job id to poll. One still awaiting its create has only the
        // request id, so the server is asked whether the job exists.
        if (record->phase == ResumeImportPendingPhase::accepted)
            co_await pollJob(*record->jobId, generation, record->requestId);
        else
            co_await lookupUnknownCreate(*record, generation, true);
    }
    if (!self || !isCurrent(scope, generation))
        co_return;
    const auto listed = co_await request(m_repository->listRecoverableJobs(kRecoverableLimit));
    if (!self || !isCurrent(scope, generation))
        co_return;
    if (const Error* error = listed.error()) {
        logFailure(u"Recoverable resume import list unavailable"_qs, error->error, QtDebugMsg);
        co_return;
    }
    for (const ResumeImportJob& job : listed.value().jobs)
        mergeJob(job, generation);
}

// Returns the request id to follow. While an import is unfinished, its id is returned and `path`
// is ignored; after disposal the id is empty.
QString ResumeImportCoordinator::beginImport(const QString& path)
{
    if (m_disposed)
        return {};
    if (const auto active = activeSession())
        return active->requestId();
    const QString requestId = m_newRequestId();
    // Added before the detached work starts, because progress and failures are recorded only for a
    // session that can be found, and a second call must see this one as active.
    putSession(ResumeImportSession(requestId, ResumeImportClientPhase::preparing, 0));
    safeNotify();
    runDetached(this, uploadAndCreate(requestId, path));
    return requestId;
}

QCoro::Task<void> ResumeImportCoordinator::uploadAndCreate(QString requestId, QString path)
{
    QPointer<ResumeImportCoordinator> self(this);
    // The import may have started before the account was known. This can also run recovery first,
    // which may bring back an older import.
    co_await activate();
    if (!self)
        co_return;
    const std::optional<QString> scope = m_accountScope;
    const quint64 generation = m_generation;
    if (!scope || !isCurrent(*scope, generation)) {
        failLocally(requestId, kNoAccount);
        co_return;
    }
    // beginImport() saw no active session, but recovery may have added one during the wait above.
    const bool anotherRunning = std::any_of(m_sessions.begin(), m_sessions.end(), [&](const auto& session) {
        return session.requestId() != requestId && !session.isTerminal();
    });
    if (anotherRunning) {
        failLocally(requestId, kAnotherImport);
        co_return;
    }
    const std::optional<Failure> failure = co_await uploadSteps(requestId, path, *scope, generation);
    if (self && failure && isCurrent(*scope, generation)) {
        logFailure(u"Resume upload failed"_qs, *failure);
        failLocally(requestId, kUploadFailed);
    }
}

// Returns a failure only when the caller should report it as a failed upload. An empty result
// means that the create step was reached, the work went stale, or the failure was already shown
// here.
QCoro::Task<std::optional<Failure>> ResumeImportCoordinator::uploadSteps(QString requestId, QString path, QString scope,
                                                                         quint64 generation)
{
    QPointer<ResumeImportCoordinator> self(this);
    const auto stillCurrent = [&] { return self && isCurrent(scope, generation); };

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

    setClientProgress(requestId, ResumeImportClientPhase::preparing, 0);
    const auto target = co_await request(m_repository->createUploadTarget(file));
    if (!stillCurrent())
        co_return std::nullopt;
    if (const Error* error = target.error())
        co_return error->error;

    setClientProgress(requestId, ResumeImportClientPhase::uploading, 0);
    auto cancellation = std::make_shared<ApiRequestCancellation>();
    m_uploads.insert(requestId, cancellation);
    // Reports may arrive after the coordinator is gone or the account has changed, hence the
    // checks. An unknown total is skipped to avoid dividing by zero; 256 of 1024 bytes gives 0.25.
    const auto onProgress = [self, requestId, scope, generation](qint64 sent, qint64 total) {
        if (self && self->isCurrent(scope, generation) && total > 0)
            self->setClientProgress(requestId, ResumeImportClientPhase::uploading,
                                    static_cast<double>(sent) / static_cast<double>(total));
    };
    const auto uploaded
        = co_await request(m_repository->uploadToTarget(target.value(), file, onProgress, cancellation), kUploadLimit);
    // An upload past its limit must not go on using the network.
    cancellation->cancel();
    // Removes the entry only if it is still this upload's own token.
    if (self && m_uploads.value(requestId) == cancellation)
        m_uploads.remove(requestId);
    if (!stillCurrent())
        co_return std::nullopt;
    if (const Error* error = uploaded.error())
        co_return error->error;

    setClientProgress(requestId, ResumeImportClientPhase::submitting, 1);
    // A reference that expires at this very millisecond already counts as expired. Nothing has
    // been stored yet, so there is nothing to clear.
    if (nowMs() >= target.value().expiresAt)
        co_return formatError(u"resume upload reference is expired"_qs).error;

    const ResumeImportPendingRecord record{.accountScope = scope,
                                           .requestId = requestId,
                                           .uploadRef = target.value().uploadRef,
                                           .phase = ResumeImportPendingPhase::awaitingCreate,
                                           .createdAt = nowMs(),
                                           .expiresAt = target.value().expiresAt,
                                           .jobId = std::nullopt};
    const auto written = co_await writePending(record);
    if (!self)
        co_return std::nullopt;
    // The account changed during the write, so the record just stored is taken back unless
    // something else has replaced it.
    if (!isCurrent(scope, generation)) {
        co_await clearPendingIfExact(record);
        co_return std::nullopt;
    }
    if (const Error* error = written.error()) {
        // No create goes out without a record that can find its job again.
        logFailure(u"Refusing unsafe resume import create"_qs, error->error);
        // Reported here with its own text; returning the failure would make uploadAndCreate()
        // replace it with the general upload text.
        failLocally(requestId, kUnsafeState);
        co_return std::nullopt;
    }
    co_await submitCreate(record, generation, true);
    co_return std::nullopt;
}

void ResumeImportCoordinator::setClientProgress(const QString& requestId, ResumeImportClientPhase phase,
                                                double progress)
{
    const qsizetype index = indexOf(requestId);
    if (index < 0 || m_sessions[index].isTerminal())
        return;
    const ResumeImportSession& session = m_sessions[index];
    // Progress stays within 0 to 1 and never falls: with 0.6 held, a report of 0.4 keeps 0.6 and
    // one of 1.3 gives 1. An unchanged phase and value is not announced.
    const double held = std::max(std::clamp(progress, 0.0, 1.0), session.uploadProgress());
    if (session.phase() == phase && session.uploadProgress() == held)
        return;
    m_sessions[index] = session.withProgress(phase, held);
    safeNotify();
}

void ResumeImportCoordinator::failLocally(const QString& requestId, const QString& message)
{
    const qsizetype index = indexOf(requestId);
    if (index < 0)
        return;
    // A final result from the server is not overwritten by a local failure.
    const auto& job = m_sessions[index].job();
    if (job && job->isTerminal())
        return;
    cancelSessionTimers(requestId);
    m_sessions[index] = m_sessions[index].withFailure(message);
    safeNotify();
}

QCoro::Task<void> ResumeImportCoordinator::submitCreate(ResumeImportPendingRecord record, quint64 generation,
                                                        bool allowImmediateLookup)
{
    if (!isCurrent(record.accountScope, generation))
        co_return;
    QPointer<ResumeImportCoordinator> self(this);
    const auto created = co_await request(m_repository->createJob(record.requestId, record.uploadRef));
    if (!self || !isCurrent(record.accountScope, generation))
        co_return;
    if (created.ok()) {
        co_await acceptJob(record, created.value().job, generation);
        co_return;
    }
    const ApiError* apiError = apiErrorOf(*created.error());
    // The lookup may not resubmit here, as the server has just refused this request id as a
    // duplicate; if no job is found, a later lookup is scheduled.
    if (apiError && apiError->businessCode() == kDuplicateRequestCode) {
        co_await lookupUnknownCreate(record, generation, false);
        co_return;
    }
    // A definite refusal, such as 400, ends the import and drops the record. After 408, 503 or a
    // failure that is no ApiError the job may exist, so the record is kept.
    if (apiError && apiError->httpStatusCode() < 500 && apiError->httpStatusCode() != 408) {
        co_await clearPending(record.accountScope);
        if (self && isCurrent(record.accountScope, generation))
            failLocally(record.requestId, kCreateRefused);
        co_return;
    }
    // Breaks the cycle of create and lookup. The first create may look up at once and that lookup
    // may resubmit, but the second create passes false and ends at the timer.
    if (allowImmediateLookup)
        co_await lookupUnknownCreate(record, generation, true);
    else
        scheduleUnknownRecovery(record, generation);
}

QCoro::Task<void> ResumeImportCoordinator::lookupUnknownCreate(ResumeImportPendingRecord record, quint64 generation,
                                                               bool allowResubmit)
{
    if (!isCurrent(record.accountScope, generation))
        co_return;
    QPointer<ResumeImportCoordinator> self(this);
    const auto found = co_await request(m_repository->getJobByRequest(record.requestId));
    if (!self || !isCurrent(record.accountScope, generation))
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
        // Sent again under the same request id while the upload reference is valid; past its
        // expiry the file has to be uploaded anew.
        if (nowMs() < record.expiresAt) {
            co_await submitCreate(record, generation, false);
            co_return;
        }
        co_await clearPending(record.accountScope);
        if (self && isCurrent(record.accountScope, generation))
            failLocally(record.requestId, kReferenceExpired);
        co_return;
    }
    // The outcome is still unknown, so the stored record stays and the lookup is repeated later.
    noteAttempt(record.requestId, false);
    scheduleUnknownRecovery(record, generation);
}

void ResumeImportCoordinator::scheduleUnknownRecovery(const ResumeImportPendingRecord& record, quint64 generation)
{
    // The generation travels with the timer, so a lookup that fires after an account switch
    // returns at once. It may resubmit again if no job is found.
    startTimer(m_followUpTimers, record.requestId, retryDelay(record.requestId, kUnknownCreateRetry),
               [this, record, generation] { runDetached(this, lookupUnknownCreate(record, generation, true)); });
}

QCoro::Task<void> ResumeImportCoordinator::acceptJob(ResumeImportPendingRecord record, ResumeImportJob job,
                                                     quint64 generation)
{
    // Checked before the write, so that another request's job id does not enter the stored record.
    if (job.requestId != record.requestId) {
        failLocally(record.requestId, kMismatchedJob);
        co_return;
    }
    QPointer<ResumeImportCoordinator> self(this);
    const ResumeImportPendingRecord accepted = record.accepted(job.jobId);
    const auto written = co_await writePending(accepted);
    if (!self)
        co_return;
    if (!isCurrent(record.accountScope, generation)) {
        co_await clearPendingIfExact(accepted);
        co_return;
    }
    // Not fatal: the server already has the job, so the import goes on.
    if (const Error* error = written.error())
        logFailure(u"Unable to persist accepted resume import"_qs, error->error);
    mergeJob(job, generation);
}

// Newest job first. Sessions without a job count as 0 and come last, in the order they were added:
// 300, none and 500 become 500, 300 and none.
QList<ResumeImportSession> ResumeImportCoordinator::sessions() const
{
    QList<ResumeImportSession> sorted = m_sessions;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return (a.job() ? a.job()->updatedAt : 0) > (b.job() ? b.job()->updatedAt : 0);
    });
    return sorted;
}

std::optional<ResumeImportSession> ResumeImportCoordinator::activeSession() const
{
    const auto found
        = std::find_if(m_sessions.begin(), m_sessions.end(), [](const auto& session) { return !session.isTerminal(); });
    return found == m_sessions.end() ? std::nullopt : std::optional(*found);
}

std::optional<ResumeImportSession> ResumeImportCoordinator::sessionForRequest(const QString& requestId) const
{
    const qsizetype index = indexOf(requestId);
    return index < 0 ? std::nullopt : std::optional(m_sessions[index]);
}

qsizetype ResumeImportCoordinator::indexOf(const QString& requestId) const
{
    const auto found = std::find_if(m_sessions.begin(), m_sessions.end(),
                                    [&](const auto& session) { return session.requestId() == requestId; });
    return found == m_sessions.end() ? -1 : found - m_sessions.begin();
}

void ResumeImportCoordinator::putSession(ResumeImportSession session)
{
    // Keeps one session per request id; replacing in place preserves the order in which sessions
    // were added.
    const qsizetype index = indexOf(session.requestId());
    if (index < 0)
        m_sessions.append(std::move(session));
    else
        m_sessions[index] = std::move(session);
}

void ResumeImportCoordinator::safeNotify()
{
    if (m_disposed)
        return;
    emit changed();
}

void ResumeImportCoordinator::dispose()
{
    if (m_disposed)
        return;
    // Set before the cancelling, so resumed work fails isCurrent() and safeNotify() stays silent.
    // Repeated calls do nothing, which lets the destructor call this after an explicit dispose().
    m_disposed = true;
    ++m_generation;
    cancelAsyncWork();
}

} // namespace vantoro
