#pragma once

#include "data/repositories/interview/resume_import_repository.h"
#include "domain/models/interview/resume_import_pending_record.h"
#include "domain/models/interview/thread.h"
#include "ui/resume/resume_import_session.h"
#include "utils/clock.h"
#include "utils/completer.h"
#include "utils/deadline.h"
#include "utils/local_file_reader.h"
#include "utils/run_tracked.h"
#include "utils/timeout_exception.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace vantoro {

class ApiRequestCancellation;
class ResumeImportAccountScopeProvider;
class ResumeImportPendingStore;

// The app's one owner of resume imports: reads the picked file, uploads it to a signed
// address, creates the server job under a request id kept on the device first, follows the
// job by polling and its event stream until it ends, reads the imported resume, and shows
// every import as a `ResumeImportSession`. Imports belong to the signed-in account; a switch
// or sign-out drops everything of the previous one, and a restart finds the job again.
class ResumeImportCoordinator final : public QObject {
    Q_OBJECT

public:
    using ResumeReader = std::function<QCoro::Task<Result<Thread>>(QString)>;
    using RequestIdFactory = std::function<QString()>;

    static constexpr std::chrono::milliseconds kRequestLimit{10'000};
    static constexpr std::chrono::milliseconds kFileReadLimit{30'000};
    static constexpr std::chrono::milliseconds kUploadLimit{90'000};
    static constexpr std::chrono::milliseconds kUnknownCreateRetry{2'000};
    static constexpr std::chrono::milliseconds kPreviewNotifyDelay{120};
    static constexpr std::chrono::milliseconds kMaxRetryDelay{30'000};
    static constexpr qint64 kHealthyStreamMs = 10'000;
    static constexpr int kStreamGiveUpCount = 6;
    static constexpr int kRecoverableLimit = 20;
    // Failed polls in a row after which a recovered job that never answered is given up.
    static constexpr int kUnresolvedJobAttempts = 6;

    ResumeImportCoordinator(ResumeImportAccountScopeProvider& scopes, ResumeImportPendingStore& store,
                            ResumeReader readResume, std::unique_ptr<ResumeImportRepository> repository, Clock& clock,
                            RequestIdFactory newRequestId = {}, QObject* parent = nullptr);
    ~ResumeImportCoordinator() override;

    // Resolves the signed-in account, switches to it when it changed, and recovers its
    // imports once (again when forced).
    QCoro::Task<void> activate(bool forceRecovery = false);
    // Concurrent calls share one run.
    QCoro::Task<void> recover();
    QCoro::Task<void> onAuthenticationChanged(bool isAuthenticated);
    QCoro::Task<void> onForeground();

    // Starts importing the local file unless an import is running, whose request id comes
    // back instead.
    QString beginImport(const QString& path);
    // Newest job first.
    [[nodiscard]] QList<ResumeImportSession> sessions() const;
    [[nodiscard]] std::optional<ResumeImportSession> activeSession() const;
    [[nodiscard]] std::optional<ResumeImportSession> sessionForRequest(const QString& requestId) const;
    [[nodiscard]] bool hasActiveSession() const { return activeSession().has_value(); }

    // Tells the service the user has seen a finished import.
    QCoro::Task<void> acknowledge(QString requestId);
    void acknowledgeLater(const QString& requestId);
    // Forgets a finished import the user has seen.
    void dismiss(const QString& requestId);
    // Ends all work; afterwards nothing happens and nobody is told.
    void dispose();

signals:
    void changed();

private:
    using TimerMap = std::map<QString, std::unique_ptr<TimerHandle>>;
    struct OpenStream {
        quint64 id = 0;
        QString requestId;
        qint64 startedAtMs = 0;
        bool previewArrived = false;
        std::function<QCoro::Task<void>()> cancel;
        StreamSubscription subscription;
    };

    [[nodiscard]] bool isCurrent(const QString& scope, quint64 generation) const;
    [[nodiscard]] bool isGenerationCurrent(quint64 generation) const;
    template<typename T>
    [[nodiscard]] QCoro::Task<Result<T>> request(QCoro::Task<Result<T>> call,
                                                 std::chrono::milliseconds limit = kRequestLimit);

    // The pending-record lock: store actions run one at a time in request order.
    template<typename T>
    [[nodiscard]] QCoro::Task<T> withPendingStoreLock(std::function<QCoro::Task<T>()> action);
    QCoro::Task<Result<std::optional<ResumeImportPendingRecord>>> readPending(QString scope);
    QCoro::Task<Result<void>> writePending(ResumeImportPendingRecord record);
    QCoro::Task<Result<void>> clearPending(QString scope);
    QCoro::Task<void> clearPendingIfMatching(QString scope, QString requestId);
    QCoro::Task<void> clearPendingIfExact(ResumeImportPendingRecord record);

    void switchToAccount(const QString& scope);
    QCoro::Task<void> runRecovery(QString scope, quint64 generation);

    QCoro::Task<void> uploadAndCreate(QString requestId, QString path);
    // The failure to report, or nothing when the import went on or stopped silently.
    QCoro::Task<std::optional<Failure>> uploadSteps(QString requestId, QString path, QString scope, quint64 generation);
    void setClientProgress(const QString& requestId, ResumeImportClientPhase phase, double progress);
    void failLocally(const QString& requestId, const QString& message);
    QCoro::Task<void> submitCreate(ResumeImportPendingRecord record, quint64 generation, bool allowImmediateLookup);
    QCoro::Task<void> lookupUnknownCreate(ResumeImportPendingRecord record, quint64 generation, bool allowResubmit);
    void scheduleUnknownRecovery(const ResumeImportPendingRecord& record, quint64 generation);
    QCoro::Task<void> acceptJob(ResumeImportPendingRecord record, ResumeImportJob job, quint64 generation);

    // Following a known job.
    void mergeJob(const ResumeImportJob& job, quint64 generation);
    void schedulePoll(const ResumeImportJob& job, quint64 generation);
    QCoro::Task<void> pollJob(qint64 jobId, quint64 generation, std::optional<QString> unresolvedRequestId);
    void scheduleAcceptedRecovery(qint64 jobId, const QString& requestId, quint64 generation);
    // Ends an import whose job cannot be followed; a job the service forgot takes its record along.
    void giveUpJob(const QString& requestId, qint64 jobId, bool forgotten);
    void ensureEventStream(const ResumeImportJob& job, quint64 generation);
    void onStreamEvent(const ResumeImportJob& job, quint64 streamId, quint64 generation,
                       const ResumeImportStreamEvent& event);
    void finishEventStream(const ResumeImportJob& job, quint64 streamId, quint64 generation, bool retryable);
    void mergePreview(const ResumeImportJob& job, const ResumeImportPreviewStreamEvent& event, quint64 generation);
    QCoro::Task<void> fetchImportedResume(ResumeImportJob job, quint64 generation);
    void scheduleResumeFetch(const ResumeImportJob& job, quint64 generation);
    void cancelJobObservation(const ResumeImportJob& job);
    void cancelSessionTimers(const QString& requestId);
    void cancelAsyncWork();
    void closeStream(qint64 jobId);
    void clearInFlight();

    // Failures in a row of one request's polls, lookups and resume reads stretch its waits.
    [[nodiscard]] std::chrono::milliseconds retryDelay(const QString& requestId, std::chrono::milliseconds base) const;
    void noteAttempt(const QString& requestId, bool succeeded);
    void startTimer(TimerMap& timers, const QString& requestId, std::chrono::milliseconds delay,
                    std::function<void()> fire);

    [[nodiscard]] qsizetype indexOf(const QString& requestId) const;
    void putSession(ResumeImportSession session);
    void safeNotify();
    [[nodiscard]] qint64 nowMs() const;

    ResumeImportAccountScopeProvider& m_scopes;
    ResumeImportPendingStore& m_store;
    ResumeReader m_readResume;
    // Owned: nothing else imports resumes.
    std::unique_ptr<ResumeImportRepository> m_repository;
    Clock& m_clock;
    RequestIdFactory m_newRequestId;
    LocalFileReader m_files;

    // In insertion order.
    QList<ResumeImportSession> m_sessions;

    TimerMap m_followUpTimers;
    TimerMap m_resumeFetchTimers;
    TimerMap m_reconnectTimers;
    TimerMap m_previewTimers;
    std::map<qint64, OpenStream> m_streams;
    quint64 m_nextStreamId = 0;
    QHash<QString, int> m_reconnectCounters;
    QSet<QString> m_givenUp;
    QHash<QString, int> m_failuresInARow;
    QHash<QString, std::shared_ptr<ApiRequestCancellation>> m_uploads;

    QSet<qint64> m_polling;
    QSet<QString> m_fetching;
    QSet<qint64> m_acknowledging;

    Completer<bool> m_lockTail;

    std::optional<QString> m_accountScope;
    quint64 m_generation = 0;
    std::optional<Completer<bool>> m_recovery;
    quint64 m_recoveryRun = 0;
    bool m_recoveryDone = false;
    bool m_authenticated = true;
    bool m_disposed = false;
};

template<typename T>
QCoro::Task<Result<T>> ResumeImportCoordinator::request(QCoro::Task<Result<T>> call, std::chrono::milliseconds limit)
{
    // The call is not stopped at the limit; its late answer is dropped.
    Result<T> timedOut = Error{makeFailure<TimeoutException>(u"The resume import call did not answer"_qs, limit)};
    co_return co_await awaitWithDeadline(runTracked(std::move(call)), m_clock, limit, std::move(timedOut));
}

} // namespace vantoro
