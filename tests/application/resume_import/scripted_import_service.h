#pragma once

#include "data/repositories/resume_import/resume_import_account_scope_provider.h"
#include "data/repositories/resume_import/resume_import_repository.h"
#include "domain/models/interview/thread.h"
#include "ui/resume/scripted_calls.h"
#include "utils/stream.h"

#include <deque>
#include <memory>

namespace vantoro::test {

// The resume import service as the tests play it. It outlives the coordinators that use it,
// so that a restarted app meets the same server.
class ScriptedImportService {
public:
    struct Upload {
        ResumeImportUploadTarget target;
        ResumeImportUploadFile file;
        ResumeImportRepository::Progress onProgress;
        std::shared_ptr<ApiRequestCancellation> cancellation;
    };
    struct Create {
        QString requestId;
        QString uploadRef;
    };
    struct EventStream {
        qint64 jobId = 0;
        std::optional<QString> lastEventId;
        StreamController<ResumeImportStreamEvent> events;
        std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
    };

    ScriptedImportService();

    ScriptedCalls<ResumeImportUploadTarget, ResumeImportUploadFile> uploadTargets;
    ScriptedCalls<void, Upload> uploads;
    ScriptedCalls<ResumeImportJobCreate, Create> creates;
    ScriptedCalls<ResumeImportJob, qint64> jobs;
    ScriptedCalls<ResumeImportJob, QString> lookups;
    ScriptedCalls<ResumeImportJobList, int> recoverable;
    ScriptedCalls<ResumeImportJob, qint64> acknowledgements;
    // The resume reader's calls, by resume id.
    ScriptedCalls<Thread, QString> resumes;
    // In the order they were opened.
    std::deque<EventStream> streams;

    [[nodiscard]] StreamResponse<ResumeImportStreamEvent> openStream(qint64 jobId, std::optional<QString> lastEventId);
    // Ends every call still waiting, so no coroutine is left hanging when a test ends.
    void failEverythingWaiting();
};

// The coordinator's repository: every call goes to the one scripted service.
class ScriptedResumeImportRepository final : public ResumeImportRepository {
public:
    explicit ScriptedResumeImportRepository(ScriptedImportService& service)
        : m_service(service)
    {
    }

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
    ScriptedImportService& m_service;
};

// The signed-in account as the test sets it; a failure when `failure` is set.
class ScriptedAccountScopes final : public ResumeImportAccountScopeProvider {
public:
    std::optional<QString> scope;
    Failure failure;

    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> currentAccountScope() override;
};

} // namespace vantoro::test
