#pragma once

#include "application/resume_import/resume_import_backoff.h"
#include "application/resume_import/resume_import_session.h"
#include "data/repositories/resume_import/resume_import_repository.h"
#include "domain/models/interview/resume_import_pending_record.h"
#include "utils/clock.h"
#include "utils/completer.h"
#include "utils/local_file_reader.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace vantoro {

class ApiRequestCancellation;
class ResumeImportPendingStore;

// How the creation reaches the imports it creates. Every member must be set.
struct ResumeImportCreationCallbacks {
    // Whether work begun for this account in this generation still counts.
    std::function<bool(const QString& scope, quint64 generation)> isCurrent;
    std::function<void(const QString& requestId, ResumeImportClientPhase phase, double progress)> progress;
    // The import ended on the client with a text the user reads.
    std::function<void(const QString& requestId, const QString& message)> fail;
    // The last attempt to learn the create's outcome failed, or one succeeded again.
    std::function<void(const QString& requestId, bool retrying)> retrying;
    // The service holds the import's job.
    std::function<void(const ResumeImportJob& job, quint64 generation)> accepted;
};

// Turns a picked file into exactly one server job: uploads the bytes to a signed address,
// stores a record of the request on the device before the create goes out, and when the
// create's outcome is unknown looks the request up before it creates again. The record is
// what finds the job after a lost answer or a restart; store actions run one at a time.
class ResumeImportCreation final : public QObject {
public:
    static constexpr std::chrono::milliseconds kFileReadLimit{30'000};
    static constexpr std::chrono::milliseconds kUploadLimit{90'000};
    static constexpr std::chrono::milliseconds kUnknownCreateRetry{2'000};

    // `store`, `repository`, `clock` and whatever `callbacks` reach must outlive it.
    ResumeImportCreation(ResumeImportPendingStore& store, ResumeImportRepository& repository, Clock& clock,
                         ResumeImportCreationCallbacks callbacks, QObject* parent = nullptr);
    ~ResumeImportCreation() override;

    // Reads, uploads and creates; a failure is logged and fails the import while it counts.
    QCoro::Task<void> uploadAndCreate(QString requestId, QString path, QString scope, quint64 generation);
    // Learns what became of a create whose answer never came, creating again while the
    // upload is still valid.
    QCoro::Task<void> resolve(ResumeImportPendingRecord record, quint64 generation);

    // The account's pending record, each action in turn with every other.
    QCoro::Task<Result<std::optional<ResumeImportPendingRecord>>> readPending(QString scope);
    QCoro::Task<Result<void>> clearPending(QString scope);
    // Clears the account's record only while it still names this request.
    QCoro::Task<void> clearPendingIfMatching(QString scope, QString requestId);

    [[nodiscard]] int failuresInARow(const QString& requestId) const;
    // Stops the import's next lookup.
    void cancelRetry(const QString& requestId);
    void forget(const QString& requestId);
    // Ends every lookup and upload of every import.
    void cancelAll();

private:
    template<typename T>
    [[nodiscard]] QCoro::Task<T> withPendingStoreLock(std::function<QCoro::Task<T>()> action);
    QCoro::Task<Result<void>> writePending(ResumeImportPendingRecord record);
    QCoro::Task<void> clearPendingIfExact(ResumeImportPendingRecord record);

    // The failure to report, or none when the import went on or stopped silently.
    QCoro::Task<std::optional<Failure>> uploadSteps(QString requestId, QString path, QString scope, quint64 generation);
    QCoro::Task<void> storeAndCreate(ResumeImportPendingRecord record, quint64 generation);
    QCoro::Task<void> submitCreate(ResumeImportPendingRecord record, quint64 generation, bool allowImmediateLookup);
    QCoro::Task<void> lookupUnknownCreate(ResumeImportPendingRecord record, quint64 generation, bool allowResubmit);
    void scheduleUnknownRecovery(const ResumeImportPendingRecord& record, quint64 generation);
    QCoro::Task<void> acceptJob(ResumeImportPendingRecord record, ResumeImportJob job, quint64 generation);
    void noteAttempt(const QString& requestId, bool succeeded);
    [[nodiscard]] qint64 nowMs() const;

    ResumeImportPendingStore& m_store;
    ResumeImportRepository& m_repository;
    Clock& m_clock;
    ResumeImportCreationCallbacks m_callbacks;
    LocalFileReader m_files;

    Completer<bool> m_lockTail;
    std::map<QString, std::unique_ptr<TimerHandle>> m_retryTimers;
    QHash<QString, ResumeImportBackoff> m_backoffs;
    QHash<QString, std::shared_ptr<ApiRequestCancellation>> m_uploads;
};

} // namespace vantoro
