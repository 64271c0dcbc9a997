/*
 * Declares the interface through which resume imports are run, and its implementation on top of
 * the job API. An import asks for an upload target, sends the file to it, creates a job from the
 * upload reference, and then follows that job by polling or by its event stream. Single replies
 * arrive as a task holding a Result, so failures are values to check, while events arrive as a
 * stream. Callers depend on the abstract class only and see no wire models.
 */
#pragma once

#include "data/services/api/api_request_cancellation.h"
#include "domain/models/interview/resume_import_job.h"
#include "domain/models/interview/resume_import_stream_event.h"
#include "domain/models/interview/resume_import_upload.h"
#include "utils/result.h"
#include "utils/stream_response.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

// A forward declaration is enough, since only a reference is held here. It keeps the API's wire
// models out of every file that includes this header.
class ResumeImportJobApi;

// The resume import as the coordinator uses it: small domain values, failures as they came.
class ResumeImportRepository {
public:
    // The share of the file sent, from 0 to 1.
    using Progress = std::function<void(double)>;

    // Virtual, so an implementation can be destroyed through a pointer to this interface.
    virtual ~ResumeImportRepository() = default;
    // Copying through the interface would slice an implementation. Deleting the copy operations
    // also leaves the class without implicit moves.
    ResumeImportRepository(const ResumeImportRepository&) = delete;
    ResumeImportRepository& operator=(const ResumeImportRepository&) = delete;

    // The first step of an import: the target it yields is what uploadToTarget expects, together
    // with the file.
    [[nodiscard]] virtual QCoro::Task<Result<ResumeImportUploadTarget>> createUploadTarget(ResumeImportUploadFile file)
        = 0;
    // `cancellation` aborts the upload in flight.
    [[nodiscard]] virtual QCoro::Task<Result<void>> uploadToTarget(ResumeImportUploadTarget target,
                                                                   ResumeImportUploadFile file, Progress onProgress,
                                                                   std::shared_ptr<ApiRequestCancellation> cancellation)
        = 0;
    // Takes the uploadRef found in the upload target. The caller supplies requestId and can later
    // pass it to getJobByRequest to find the job without knowing its job id.
    [[nodiscard]] virtual QCoro::Task<Result<ResumeImportJobCreate>> createJob(QString requestId, QString uploadRef)
        = 0;
    [[nodiscard]] virtual QCoro::Task<Result<ResumeImportJob>> getJob(qint64 jobId) = 0;
    // Yields the same kind of job as getJob, for a caller that holds the request id but no job id,
    // for instance when the reply to createJob was lost.
    [[nodiscard]] virtual QCoro::Task<Result<ResumeImportJob>> getJobByRequest(QString requestId) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<ResumeImportJobList>> listRecoverableJobs(int limit) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<ResumeImportJob>> acknowledgeJob(qint64 jobId) = 0;
    // Returns the stream itself rather than a task. lastEventId is optional, and preview events
    // carry an eventId that a caller can keep for it.
    [[nodiscard]] virtual StreamResponse<ResumeImportStreamEvent> streamJobEvents(qint64 jobId,
                                                                                  std::optional<QString> lastEventId)
        = 0;

protected:
    ResumeImportRepository() = default;
};

// Holds no import state, so progress such as the current job id or the last event id has to be
// kept by the caller.
class ResumeImportRepositoryImpl final : public ResumeImportRepository {
public:
    explicit ResumeImportRepositoryImpl(ResumeImportJobApi& api);

    [[nodiscard]] QCoro::Task<Result<ResumeImportUploadTarget>>
    createUploadTarget(ResumeImportUploadFile file) override;
    [[nodiscard]] QCoro::Task<Result<void>>
    uploadToTarget(ResumeImportUploadTarget target, ResumeImportUploadFile file, Progress onProgress,
                   std::shared_ptr<ApiRequestCancellation> cancellation) override;
    [[nodiscard]] QCoro::Task<Result<ResumeImportJobCreate>> createJob(QString requestId, QString uploadRef) override;
    [[nodiscard]] QCoro::Task<Result<ResumeImportJob>> getJob(qint64 jobId) override;
    [[nodiscard]] QCoro::Task<Result<ResumeImportJob>> getJobByRequest(QString requestId) override;
    [[nodiscard]] QCoro::Task<Result<ResumeImportJobList>> listRecoverableJobs(int limit) override;
    [[nodiscard]] QCoro::Task<Result<ResumeImportJob>> acknowledgeJob(qint64 jobId) override;
    [[nodiscard]] StreamResponse<ResumeImportStreamEvent> streamJobEvents(qint64 jobId,
                                                                          std::optional<QString> lastEventId) override;

private:
    // Not owned: the API object must outlive this repository.
    ResumeImportJobApi& m_api;
};

} // namespace vantoro
