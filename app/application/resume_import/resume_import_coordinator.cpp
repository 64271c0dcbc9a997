/*
 * Runs resume imports from upload to finished job and keeps one session per request id in
 * `m_sessions`. `beginImport` adds a session and hands the upload to `m_creation`; jobs from
 * creation, recovery, polling and acknowledgement then meet in `mergeJob`, which updates the
 * session and steers that request's follower. Work is bound to an account scope and to
 * `m_generation`, which rises on account switch, sign-out and disposal. Code that resumes after a
 * `co_await` must therefore check that it still belongs to the present before it touches any
 * state.
 */
#include "application/resume_import/resume_import_coordinator.h"

#include "application/resume_import/resume_import_log.h"
#include "data/repositories/resume_import/resume_import_account_scope_provider.h"
#include "data/repositories/resume_import/resume_import_pending_store.h"
#include "utils/detached.h"

#include <QPointer>
#include <QUuid>

#include <algorithm>

namespace vantoro {

namespace {

// Client failure texts: shown as they are, whatever the language.
const QString kNoAccount = u"无法确认当前登录账号"_qs;
const QString kAnotherImport = u"已有简历正在导入"_qs;
const QString kJobLost = u"导入任务已失效，请重新导入"_qs;

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

// `m_creation` is given a reference to the repository that `m_repository` owns, so the repository
// must not be null and `m_repository` must be declared before `m_creation`. The callbacks bring
// creation's results back into the session list; an accepted job comes with the generation it was
// started under, so `mergeJob` can turn away a late one.
ResumeImportCoordinator::ResumeImportCoordinator(ResumeImportAccountScopeProvider& scopes,
                                                 ResumeImportPendingStore& store, ResumeReader readResume,
                                                 std::unique_ptr<ResumeImportRepository> repository, Clock& clock,
                                                 RequestIdFactory newRequestId, QObject* parent)
    : QObject(parent)
    , m_scopes(scopes)
    , m_readResume(std::move(readResume))
    , m_repository(std::move(repository))
    , m_clock(clock)
    , m_newRequestId(newRequestId ? std::move(newRequestId) : RequestIdFactory(newUuid))
    , m_creation(
          store, *m_repository, clock,
          {
              .isCurrent = [this](const QString& scope, quint64 generation) { return isCurrent(scope, generation); },
              .progress = [this](const QString& requestId, ResumeImportClientPhase phase,
                                 double progress) { setClientProgress(requestId, phase, progress); },
              .fail = [this](const QString& requestId, const QString& message) { failLocally(requestId, message); },
              .retrying = [this](const QString& requestId, bool retrying) { markRetrying(requestId, retrying); },
              .accepted = [this](const ResumeImportJob& job, quint64 generation) { mergeJob(job, generation); },
          })
{
}

ResumeImportCoordinator::~ResumeImportCoordinator()
{
    dispose();
}

// Comparing the scope alone would not do: after signing out and back in to the same account the
// scope matches again, but the generation has moved on and the old work stays stale.
bool ResumeImportCoordinator::isCurrent(const QString& scope, quint64 generation) const
{
    return !m_disposed && m_accountScope == scope && m_generation == generation;
}

// For callers that carry a generation but no scope; it still requires that some account is known.
bool ResumeImportCoordinator::isGenerationCurrent(quint64 generation) const
{
    return !m_disposed && m_accountScope && m_generation == generation;
}

// Resolves the account, switches to it if it differs from the current one, then recovers its
// imports unless that was already done. A failed or empty lookup leaves the present state as it
// is.
QCoro::Task<void> ResumeImportCoordinator::activate(bool forceRecovery)
{
    if (m_disposed || !m_authenticated)
        co_return;
    QPointer<ResumeImportCoordinator> self(this);
    const quint64 generation = m_generation;
    const auto scope = co_await m_scopes.currentAccountScope();
    // A sign-out during the lookup raises the generation, and so does another `activate` that
    // switched first; in both cases this call has nothing left to do.
    if (!self || m_disposed || !m_authenticated || generation != m_generation)
        co_return;
    if (const Error* error = scope.error()) {
        logResumeImportFailure(u"Unable to resolve resume import account"_qs, error->error);
        co_return;
    }
    if (!scope.value() || scope.value()->isEmpty())
        co_return;
    const QString resolved = *scope.value();
    if (m_accountScope != resolved)
        switchToAccount(resolved);
    if (m_recoveryDone && !forceRecovery)
        co_return;
    co_await recover();
    // The account may have changed during recovery, and the new one must not be marked as
    // recovered. Errors that recovery merely logged do not hold the mark back; a forced run tries
    // again.
    if (self && m_accountScope == resolved)
        m_recoveryDone = true;
}

void ResumeImportCoordinator::switchToAccount(const QString& scope)
{
    // Raised before the work is cancelled, so whatever still completes is already out of date.
    ++m_generation;
    cancelAsyncWork();
    // Imports started before the first account was known belong to it.
    if (m_accountScope)
        m_sessions.clear();
    m_acknowledging.clear();
    m_recoveries.forget();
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
    // The scope is taken out before the first wait, so the session state is gone and listeners are
    // told at once, while the stored record of the previous account can still be cleared below.
    const std::optional<QString> previous = std::exchange(m_accountScope, std::nullopt);
    ++m_generation;
    m_recoveries.forget();
    m_recoveryDone = false;
    cancelAsyncWork();
    m_sessions.clear();
    m_acknowledging.clear();
    safeNotify();
    if (previous)
        co_await m_creation.clearPending(*previous);
}

QCoro::Task<void> ResumeImportCoordinator::onForeground()
{
    // Forced, so jobs that moved on while the app was in the background are picked up even though
    // recovery has run before.
    return activate(true);
}

QCoro::Task<void> ResumeImportCoordinator::recover()
{
    if (m_disposed || !m_accountScope)
        co_return;
    // Scope and generation are captured by value now, so a run that starts later is still measured
    // against the account it was asked for.
    std::function<QCoro::Task<void>()> recovery
        = [this, scope = *m_accountScope, generation = m_generation] { return runRecovery(scope, generation); };
    co_await m_recoveries.run(std::move(recovery));
}

// Takes the locally stored import first, then the service's list of recoverable jobs. A record
// that cannot be read is logged and does not keep the list from being fetched.
QCoro::Task<void> ResumeImportCoordinator::runRecovery(QString scope, quint64 generation)
{
    QPointer<ResumeImportCoordinator> self(this);
    const auto stored = co_await m_creation.readPending(scope);
    if (!self || !isCurrent(scope, generation))
        co_return;
    if (const Error* error = stored.error()) {
        logResumeImportFailure(u"Failed to read pending resume import"_qs, error->error);
    } else if (const auto& record = stored.value()) {
        // The session must exist before polling or resolving reports on it, since progress and
        // failure reports for an unknown request id are dropped.
        if (indexOf(record->requestId) < 0) {
            putSession(ResumeImportSession(record->requestId, ResumeImportClientPhase::queued, 1));
            safeNotify();
        }
        // An accepted record must carry a job id, which is polled directly. In any other phase the
        // outcome of the create is still open and `resolve` has to settle it.
        if (record->phase == ResumeImportPendingPhase::accepted)
            co_await followerFor(record->requestId).poll(*record->jobId, record->requestId);
        else
            co_await m_creation.resolve(*record, generation);
    }
    if (!self || !isCurrent(scope, generation))
        co_return;
    const auto listed = co_await resumeImportRequest(m_repository->listRecoverableJobs(kRecoverableLimit), m_clock);
    if (!self || !isCurrent(scope, generation))
        co_return;
    if (const Error* error = listed.error()) {
        logResumeImportFailure(u"Recoverable resume import list unavailable"_qs, error->error, QtDebugMsg);
        co_return;
    }
    // The job just polled may be listed again; the version check in `mergeJob` makes that
    // harmless.
    for (const ResumeImportJob& job : listed.value().jobs)
        mergeJob(job, generation);
}

QString ResumeImportCoordinator::beginImport(const QString& path)
{
    if (m_disposed)
        return {};
    // One import at a time: a second call gets the id of the running import, and its own path is
    // not used.
    if (const auto active = activeSession())
        return active->requestId();
    const QString requestId = m_newRequestId();
    // Added before the detached upload starts, so a further `beginImport` already finds an active
    // session.
    putSession(ResumeImportSession(requestId, ResumeImportClientPhase::preparing, 0));
    safeNotify();
    runDetached(this, uploadAndCreate(requestId, path));
    return requestId;
}

QCoro::Task<void> ResumeImportCoordinator::uploadAndCreate(QString requestId, QString path)
{
    QPointer<ResumeImportCoordinator> self(this);
    co_await activate();
    if (!self)
        co_return;
    // Read after `activate`, which may have set the account or switched to another one.
    const std::optional<QString> scope = m_accountScope;
    const quint64 generation = m_generation;
    if (!scope || !isCurrent(*scope, generation)) {
        failLocally(requestId, kNoAccount);
        co_return;
    }
    // Checked again although `beginImport` did so, because `activate` may have recovered an
    // unfinished import in the meantime.
    const bool anotherRunning = std::any_of(m_sessions.begin(), m_sessions.end(), [&](const auto& session) {
        return session.requestId() != requestId && !session.isTerminal();
    });
    if (anotherRunning) {
        failLocally(requestId, kAnotherImport);
        co_return;
    }
    co_await m_creation.uploadAndCreate(requestId, path, *scope, generation);
}

void ResumeImportCoordinator::setClientProgress(const QString& requestId, ResumeImportClientPhase phase,
                                                double progress)
{
    const qsizetype index = indexOf(requestId);
    if (index < 0 || m_sessions[index].isTerminal())
        return;
    const ResumeImportSession& session = m_sessions[index];
    // Progress is clamped to 0..1 and never falls: with 0.6 held, a report of 0.4 keeps 0.6 and
    // one of 1.3 gives 1.0.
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
    // A result the service has already given wins over a failure found by the client.
    const auto& job = m_sessions[index].job();
    if (job && job->isTerminal())
        return;
    m_creation.cancelRetry(requestId);
    // The follower is kept, with its timers cancelled: this can run from the follower's own `lose`
    // callback, where erasing it would destroy the caller.
    if (const auto follower = m_followers.find(requestId); follower != m_followers.end())
        follower->second->cancelTimers();
    m_sessions[index] = m_sessions[index].withFailure(message);
    safeNotify();
}

void ResumeImportCoordinator::markRetrying(const QString& requestId, bool retrying)
{
    const qsizetype index = indexOf(requestId);
    if (index < 0 || m_sessions[index].retrying() == retrying)
        return;
    m_sessions[index] = m_sessions[index].withRetrying(retrying);
    safeNotify();
}

void ResumeImportCoordinator::mergeJob(const ResumeImportJob& job, quint64 generation)
{
    if (!isGenerationCurrent(generation))
        return;
    const qsizetype index = indexOf(job.requestId);
    // A job with no session, such as one started elsewhere and found by recovery, gets one here
    // with its upload shown as complete.
    const ResumeImportSession session
        = index < 0 ? ResumeImportSession(job.requestId, ResumeImportClientPhase::queued, 1) : m_sessions[index];
    const std::optional<ResumeImportJob> known = session.job();
    // With version 5 held, a 4 or another 5 leaves the session untouched but still restarts what
    // may have stalled: the resume read of a succeeded job without a thread, or the poll of an
    // unfinished one. A 6 goes on to the checks below.
    if (known && known->version >= job.version) {
        if (known->status == ResumeImportJobStatus::succeeded && !session.thread()) {
            followerFor(job.requestId).fetchResume(*known);
        } else if (!known->isTerminal()) {
            // The job's poll takes over from any lookup of its create.
            m_creation.cancelRetry(job.requestId);
            followerFor(job.requestId).follow(*known);
        }
        return;
    }
    // A finished job stays finished, even if a higher version claims otherwise.
    if (known && known->isTerminal() && !job.isTerminal())
        return;
    putSession(session.withJob(job));
    safeNotify();
    m_creation.cancelRetry(job.requestId);
    ResumeImportJobFollower& follower = followerFor(job.requestId);
    if (!job.isTerminal()) {
        follower.follow(job);
        return;
    }
    follower.stop();
    // Once the job has ended there is nothing left to recover from the stored record. Detached, so
    // the merge does not wait for the store.
    runDetached(this, m_creation.clearPendingIfMatching(*m_accountScope, job.requestId));
    if (job.status == ResumeImportJobStatus::succeeded)
        follower.fetchResume(job);
}

// Creates the follower on first use and returns the same one afterwards. The reference holds until
// `dismiss` or `cancelAsyncWork` destroys the follower.
ResumeImportJobFollower& ResumeImportCoordinator::followerFor(const QString& requestId)
{
    auto& follower = m_followers[requestId];
    if (follower)
        return *follower;
    const auto session = [this, requestId] { return sessionForRequest(requestId); };
    // The merge callback may read `m_generation` at call time, because followers are destroyed
    // wherever the generation rises. The failure count from creation is passed on, so the waits do
    // not start over at the short pace.
    follower = std::make_unique<ResumeImportJobFollower>(
        requestId, *m_repository, m_readResume, m_clock,
        ResumeImportJobFollowerCallbacks{
            .session = session,
            .replace =
                [this](const ResumeImportSession& changed, bool notify) {
                    putSession(changed);
                    if (notify)
                        safeNotify();
                },
            .notify = [this] { safeNotify(); },
            .merge = [this](const ResumeImportJob& job) { mergeJob(job, m_generation); },
            .retrying = [this, requestId](bool retrying) { markRetrying(requestId, retrying); },
            .lose =
                [this, requestId](bool forgotten) {
                    failLocally(requestId, kJobLost);
                    if (forgotten)
                        runDetached(this, m_creation.clearPendingIfMatching(*m_accountScope, requestId));
                },
        },
        m_creation.failuresInARow(requestId));
    return *follower;
}

QCoro::Task<void> ResumeImportCoordinator::acknowledge(QString requestId)
{
    const qsizetype index = indexOf(requestId);
    if (m_disposed || index < 0 || !m_sessions[index].isTerminal() || m_sessions[index].acknowledged())
        co_return;
    // An import the client ended has nothing the service could be told about.
    if (!m_sessions[index].job() || !m_sessions[index].job()->isTerminal()) {
        m_sessions[index] = m_sessions[index].withAcknowledged();
        safeNotify();
        co_return;
    }
    const ResumeImportJob job = *m_sessions[index].job();
    // Keyed by job id, so a second call during the request sends nothing.
    if (m_acknowledging.contains(job.jobId))
        co_return;
    m_acknowledging.insert(job.jobId);
    const quint64 generation = m_generation;
    QPointer<ResumeImportCoordinator> self(this);
    const auto answered = co_await resumeImportRequest(m_repository->acknowledgeJob(job.jobId), m_clock);
    if (!self)
        co_return;
    // Removed whatever the answer was, so a failed acknowledgement can be tried again; the session
    // stays unacknowledged until then.
    m_acknowledging.remove(job.jobId);
    if (!isGenerationCurrent(generation) || answered.error())
        co_return;
    if (answered.value().jobId != job.jobId || answered.value().requestId != job.requestId) {
        qCWarning(lcResumeImportCoordinator) << "Resume import acknowledgement returned a mismatch";
        co_return;
    }
    mergeJob(answered.value(), generation);
    // Looked up anew, as the list may have changed during the request or the merge and the earlier
    // index may point at another session.
    const qsizetype at = indexOf(requestId);
    if (at >= 0 && m_sessions[at].holdsJob(job.jobId)) {
        m_sessions[at] = m_sessions[at].withAcknowledged();
        safeNotify();
    }
}

void ResumeImportCoordinator::acknowledgeLater(const QString& requestId)
{
    runDetached(this, acknowledge(requestId));
}

void ResumeImportCoordinator::dismiss(const QString& requestId)
{
    const qsizetype index = indexOf(requestId);
    if (m_disposed || index < 0 || !m_sessions[index].isTerminal() || !m_sessions[index].acknowledged())
        return;
    // The follower goes before the session: `putSession` appends what it cannot find, so a live
    // follower could bring the session back.
    m_creation.forget(requestId);
    m_followers.erase(requestId);
    m_sessions.removeAt(index);
    safeNotify();
}

void ResumeImportCoordinator::cancelAsyncWork()
{
    m_followers.clear();
    m_creation.cancelAll();
}

QList<ResumeImportSession> ResumeImportCoordinator::sessions() const
{
    QList<ResumeImportSession> sorted = m_sessions;
    // Newest update first. A session without a job counts as 0, so updates of 100, none and 200
    // come out as 200, 100, none; equal ones keep the order they were added in.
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

// The index is good only until the list changes, so it must not be kept across a `co_await`.
qsizetype ResumeImportCoordinator::indexOf(const QString& requestId) const
{
    const auto found = std::find_if(m_sessions.begin(), m_sessions.end(),
                                    [&](const auto& session) { return session.requestId() == requestId; });
    return found == m_sessions.end() ? -1 : found - m_sessions.begin();
}

void ResumeImportCoordinator::putSession(ResumeImportSession session)
{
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
    // Set first, so the cancelled work finds itself out of date and listeners hear nothing more.
    // The sessions stay readable, and the destructor's later call returns at once.
    m_disposed = true;
    ++m_generation;
    cancelAsyncWork();
}

} // namespace vantoro
