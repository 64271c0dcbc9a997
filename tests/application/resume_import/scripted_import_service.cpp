/*
 * Answers the coordinator's repository and account calls from scripts held by the test. Each
 * repository method passes its arguments to the matching ScriptedCalls member, where the call is
 * recorded and either answered by the script or left waiting for the test. Streams take a separate
 * path: openStream() keeps a record whose controller the test feeds and whose flag tells whether
 * the client cancelled.
 */
#include "application/resume_import/scripted_import_service.h"

#include "utils/exception.h"

namespace vantoro::test {

namespace {

// The pointer is a by-value parameter, so the coroutine frame owns it and does not depend on the
// lambda that made the call. QCoro tasks start eagerly, so the flag is set as soon as cancel is
// called.
QCoro::Task<void> markCancelled(std::shared_ptr<bool> cancelled)
{
    *cancelled = true;
    co_return;
}

} // namespace

ScriptedImportService::ScriptedImportService()
{
    // Recovery finds an empty list unless a test says otherwise; clearing `respond` makes the call
    // wait instead.
    recoverable.respond = [](int) { return std::optional<Result<ResumeImportJobList>>(Ok{ResumeImportJobList{}}); };
}

StreamResponse<ResumeImportStreamEvent> ScriptedImportService::openStream(qint64 jobId,
                                                                          std::optional<QString> lastEventId)
{
    // Adding at the end of a deque does not move its elements, so references to earlier streams
    // stay valid.
    EventStream& opened = streams.emplace_back();
    opened.jobId = jobId;
    opened.lastEventId = std::move(lastEventId);
    return {.stream = opened.events.stream(),
            .cancel = [cancelled = opened.cancelled] { return markCancelled(cancelled); }};
}

void ScriptedImportService::failEverythingWaiting()
{
    // Each ScriptedCalls member needs its line below; a new one left out would keep its waiting
    // coroutines suspended.
    const Failure over = makeFailure<StorageException>(u"the test is over"_qs);
    uploadTargets.failWaiting(over);
    uploads.failWaiting(over);
    creates.failWaiting(over);
    jobs.failWaiting(over);
    lookups.failWaiting(over);
    recoverable.failWaiting(over);
    acknowledgements.failWaiting(over);
    resumes.failWaiting(over);
}

QCoro::Task<Result<ResumeImportUploadTarget>>
ScriptedResumeImportRepository::createUploadTarget(ResumeImportUploadFile file)
{
    return m_service.uploadTargets.take(std::move(file));
}

QCoro::Task<Result<void>>
ScriptedResumeImportRepository::uploadToTarget(ResumeImportUploadTarget target, ResumeImportUploadFile file,
                                               Progress onProgress,
                                               std::shared_ptr<ApiRequestCancellation> cancellation)
{
    // The values fill Upload in the order of its fields.
    return m_service.uploads.take({std::move(target), std::move(file), std::move(onProgress), std::move(cancellation)});
}

QCoro::Task<Result<ResumeImportJobCreate>> ScriptedResumeImportRepository::createJob(QString requestId,
                                                                                     QString uploadRef)
{
    // Both fields are strings, so swapping them would still compile.
    return m_service.creates.take({std::move(requestId), std::move(uploadRef)});
}

QCoro::Task<Result<ResumeImportJob>> ScriptedResumeImportRepository::getJob(qint64 jobId)
{
    return m_service.jobs.take(jobId);
}

QCoro::Task<Result<ResumeImportJob>> ScriptedResumeImportRepository::getJobByRequest(QString requestId)
{
    // Kept apart from `jobs`, though both return a job, so tests can count lookups and polls
    // separately.
    return m_service.lookups.take(std::move(requestId));
}

QCoro::Task<Result<ResumeImportJobList>> ScriptedResumeImportRepository::listRecoverableJobs(int limit)
{
    return m_service.recoverable.take(limit);
}

QCoro::Task<Result<ResumeImportJob>> ScriptedResumeImportRepository::acknowledgeJob(qint64 jobId)
{
    return m_service.acknowledgements.take(jobId);
}

StreamResponse<ResumeImportStreamEvent>
ScriptedResumeImportRepository::streamJobEvents(qint64 jobId, std::optional<QString> lastEventId)
{
    return m_service.openStream(jobId, std::move(lastEventId));
}

QCoro::Task<Result<std::optional<QString>>> ScriptedAccountScopes::currentAccountScope()
{
    // A set failure wins over `scope`; an empty scope is still a successful answer.
    if (failure)
        co_return Error{failure};
    co_return Ok{scope};
}

} // namespace vantoro::test
