#pragma once

#include <QHashFunctions>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace vantoro {

inline namespace resume_import_job_enums {
Q_NAMESPACE

// The server's state of one import job; the order is the wire's.
enum class ResumeImportJobStatus {
    queued,
    running,
    succeeded,
    failed,
};
Q_ENUM_NS(ResumeImportJobStatus)
} // namespace resume_import_job_enums

[[nodiscard]] inline bool isTerminal(ResumeImportJobStatus status)
{
    return status == ResumeImportJobStatus::succeeded || status == ResumeImportJobStatus::failed;
}

// The server's explanation of a failed job, shown to the user as it is.
struct ResumeImportJobError {
    QString message{};

    friend bool operator==(const ResumeImportJobError&, const ResumeImportJobError&) = default;
};

// One import job as the client follows it.
struct ResumeImportJob {
    qint64 jobId = 0;
    QString requestId{};
    ResumeImportJobStatus status = ResumeImportJobStatus::queued;
    // Exactly for succeeded jobs: the stored resume record the import made.
    std::optional<qint64> resumeId{};
    // Of two copies of one job, the higher version is the newer.
    qint64 version = 0;
    qint64 pollAfterMs = 0;
    qint64 updatedAt = 0;
    // Exactly for failed jobs.
    std::optional<ResumeImportJobError> error{};

    [[nodiscard]] bool isTerminal() const { return vantoro::isTerminal(status); }
    [[nodiscard]] QString toString() const;
    [[nodiscard]] static QString typeName() { return u"ResumeImportJob"_qs; }

    friend bool operator==(const ResumeImportJob&, const ResumeImportJob&) = default;
};

// The job a create call accepted.
struct ResumeImportJobCreate {
    ResumeImportJob job{};

    [[nodiscard]] QString toString() const { return job.toString(); }
    [[nodiscard]] static QString typeName() { return u"ResumeImportJobCreate"_qs; }

    friend bool operator==(const ResumeImportJobCreate&, const ResumeImportJobCreate&) = default;
};

// The account's jobs that still need the client, in the server's order.
struct ResumeImportJobList {
    QList<ResumeImportJob> jobs{};

    [[nodiscard]] QString toString() const;
    [[nodiscard]] static QString typeName() { return u"ResumeImportJobList"_qs; }

    friend bool operator==(const ResumeImportJobList&, const ResumeImportJobList&) = default;
};

} // namespace vantoro
