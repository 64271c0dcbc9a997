#pragma once

#include "data/services/api/api_request_cancellation.h"
#include "data/services/api/base_api_client.h"
#include "data/services/api/model/interview/resume_import_job_api_model.h"
#include "data/services/api/model/interview/resume_import_stream_event_api_model.h"
#include "data/services/api/model/interview/resume_import_upload_api_models.h"
#include "data/services/api/signed_upload.h"
#include "utils/result.h"
#include "utils/stream_response.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace vantoro {

// The service's resume import: upload targets, the signed upload, jobs and their events.
class ResumeImportJobApi {
public:
    virtual ~ResumeImportJobApi() = default;
    ResumeImportJobApi(const ResumeImportJobApi&) = delete;
    ResumeImportJobApi& operator=(const ResumeImportJobApi&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<ResumeImportUploadTargetApiModel>>
    createUploadTarget(ResumeImportUploadFileApiModel file) = 0;
    // A file larger than the target's limit is refused before anything is sent.
    [[nodiscard]] virtual QCoro::Task<Result<void>>
    uploadToTarget(ResumeImportUploadTargetApiModel target, ResumeImportUploadFileApiModel file,
                   SignedUpload::Progress onProgress, std::shared_ptr<ApiRequestCancellation> cancellation)
        = 0;
    [[nodiscard]] virtual QCoro::Task<Result<ResumeImportJobCreateApiModel>> createJob(QString requestId,
                                                                                       QString uploadRef)
        = 0;
    [[nodiscard]] virtual QCoro::Task<Result<ResumeImportJobApiModel>> getJob(qint64 jobId) = 0;
    // A request id that is empty, holds "/" or is a dot segment is refused before anything is sent.
    [[nodiscard]] virtual QCoro::Task<Result<ResumeImportJobApiModel>> getJobByRequest(QString requestId) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<ResumeImportJobListApiModel>> listRecoverableJobs(int limit = 20) = 0;
    [[nodiscard]] virtual QCoro::Task<Result<ResumeImportJobApiModel>> acknowledgeJob(qint64 jobId) = 0;
    // The job's "job" and "preview" events, resuming after `lastEventId`; other events are
    // dropped. Bad arguments end the stream at once with their failure, having sent nothing.
    [[nodiscard]] virtual StreamResponse<ResumeImportStreamEventApiModel>
    streamJobEvents(qint64 jobId, std::optional<QString> lastEventId) = 0;

protected:
    ResumeImportJobApi() = default;
};

class ResumeImportJobApiImpl final : public ResumeImportJobApi {
public:
    // Uploads go through a client of their own, made by `uploads`.
    explicit ResumeImportJobApiImpl(BaseApiClient& client, HttpClientFactory uploads = {});

    [[nodiscard]] QCoro::Task<Result<ResumeImportUploadTargetApiModel>>
    createUploadTarget(ResumeImportUploadFileApiModel file) override;
    [[nodiscard]] QCoro::Task<Result<void>>
    uploadToTarget(ResumeImportUploadTargetApiModel target, ResumeImportUploadFileApiModel file,
                   SignedUpload::Progress onProgress, std::shared_ptr<ApiRequestCancellation> cancellation) override;
    [[nodiscard]] QCoro::Task<Result<ResumeImportJobCreateApiModel>> createJob(QString requestId,
                                                                               QString uploadRef) override;
    [[nodiscard]] QCoro::Task<Result<ResumeImportJobApiModel>> getJob(qint64 jobId) override;
    [[nodiscard]] QCoro::Task<Result<ResumeImportJobApiModel>> getJobByRequest(QString requestId) override;
    [[nodiscard]] QCoro::Task<Result<ResumeImportJobListApiModel>> listRecoverableJobs(int limit = 20) override;
    [[nodiscard]] QCoro::Task<Result<ResumeImportJobApiModel>> acknowledgeJob(qint64 jobId) override;
    [[nodiscard]] StreamResponse<ResumeImportStreamEventApiModel>
    streamJobEvents(qint64 jobId, std::optional<QString> lastEventId) override;

private:
    template<typename T>
    [[nodiscard]] QCoro::Task<Result<T>> call(QString method, QString path, RequestOptions options = {});

    BaseApiClient& m_client;
    SignedUpload m_uploads;
};

} // namespace vantoro
