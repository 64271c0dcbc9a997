#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace vantoro {

inline namespace resume_import_job_api_enums {
Q_NAMESPACE

// The wire texts are the names.
enum class ResumeImportJobStatusApiModel {
    queued,
    running,
    succeeded,
    failed,
};
Q_ENUM_NS(ResumeImportJobStatusApiModel)
} // namespace resume_import_job_api_enums

// "error" of a failed job.
struct ResumeImportJobErrorApiModel {
    QString code{};
    QString message{};
    bool retryable = false;

    [[nodiscard]] static Result<ResumeImportJobErrorApiModel> fromJson(const Json& json);

    friend bool operator==(const ResumeImportJobErrorApiModel&, const ResumeImportJobErrorApiModel&) = default;
};

// One import job; a result only on success, an error only on failure.
struct ResumeImportJobApiModel {
    qint64 jobId = 0;
    QString requestId{};
    ResumeImportJobStatusApiModel status = ResumeImportJobStatusApiModel::queued;
    std::optional<qint64> resumeId{};
    qint64 version = 0;
    qint64 pollAfterMs = 0;
    qint64 createdAt = 0;
    qint64 updatedAt = 0;
    std::optional<qint64> finishedAt{};
    std::optional<ResumeImportJobErrorApiModel> error{};

    [[nodiscard]] static Result<ResumeImportJobApiModel> fromJson(const Json& json);
    [[nodiscard]] static QString typeName() { return u"ResumeImportJobApiModel"_qs; }
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ResumeImportJobApiModel&, const ResumeImportJobApiModel&) = default;
};

// The recoverable jobs; the cursor is read and not used.
struct ResumeImportJobListApiModel {
    QList<ResumeImportJobApiModel> jobs{};
    std::optional<QString> nextCursor{};

    [[nodiscard]] static Result<ResumeImportJobListApiModel> fromJson(const Json& json);
    [[nodiscard]] static QString typeName() { return u"ResumeImportJobListApiModel"_qs; }
    [[nodiscard]] QString toString() const;
};

// A create reply: the job itself, with "accepted": true.
struct ResumeImportJobCreateApiModel {
    ResumeImportJobApiModel job{};

    [[nodiscard]] static Result<ResumeImportJobCreateApiModel> fromJson(const Json& json);
    [[nodiscard]] static QString typeName() { return u"ResumeImportJobCreateApiModel"_qs; }
    [[nodiscard]] QString toString() const { return job.toString(); }
};

} // namespace vantoro
