/*
 * Translates between the wire models of the resume import API and the domain types used by the
 * rest of the app. Each call forwards to the API, and the reply is then mapped on success or
 * passed on unchanged as an error. Job replies of all kinds, including those inside lists and
 * stream events, go through jobFromWire, so a job looks the same whichever call brought it. The
 * repository keeps no state of its own besides the API reference.
 */
#include "data/repositories/resume_import/resume_import_repository.h"

#include "data/services/api/resume_import_job_api.h"

namespace vantoro {

namespace {

// The one place where a wire job becomes a domain job. A new job field has to be copied here to
// reach callers of the create, get, list, acknowledge and stream methods.
ResumeImportJob jobFromWire(const ResumeImportJobApiModel& wire)
{
    // The status is carried over by its numeric value, so the wire and domain enumerators must
    // keep matching numbers. Reordering only one of them would still compile but change what a
    // status means.
    ResumeImportJob job{.jobId = wire.jobId,
                        .requestId = wire.requestId,
                        .status = static_cast<ResumeImportJobStatus>(wire.status),
                        .resumeId = wire.resumeId,
                        .version = wire.version,
                        .pollAfterMs = wire.pollAfterMs,
                        .updatedAt = wire.updatedAt,
                        .error = {}};
    // The error stays empty unless the wire job has one, and only its message is carried over.
    if (wire.error)
        job.error = ResumeImportJobError{wire.error->message};
    return job;
}

ResumeImportUploadFileApiModel fileToWire(const ResumeImportUploadFile& file)
{
    return {.name = file.name, .contentType = file.contentType, .bytes = file.bytes};
}

// `Ok` mapped; an `Error` passed on with the very same failure.
template<typename Wire, typename Map>
auto mapResult(const Result<Wire>& result, Map map) -> Result<std::invoke_result_t<Map, const Wire&>>
{
    if (const Error* error = result.error())
        return *error;
    return Ok{map(result.value())};
}

// Turns one wire event into its domain counterpart. A job event holds just the mapped job, while a
// preview event also keeps its event id.
ResumeImportStreamEvent eventFromWire(const ResumeImportStreamEventApiModel& wire)
{
    if (const auto* job = std::get_if<ResumeImportJobStreamEventApiModel>(&wire))
        return ResumeImportJobStreamEvent{jobFromWire(job->job)};
    // Whatever is not a job event is taken as a preview. std::get throws std::bad_variant_access
    // for another alternative, so a new kind of event needs its own branch before this line.
    const auto& preview = std::get<ResumeImportPreviewStreamEventApiModel>(wire);
    // The preview kind is cast by number like the job status, so its two enums must stay aligned
    // as well.
    return ResumeImportPreviewStreamEvent{.eventId = preview.id,
                                          .preview
                                          = {.kind = static_cast<ResumeImportPreviewKind>(preview.preview.kind),
                                             .generation = preview.preview.generation,
                                             .sequence = preview.preview.sequence,
                                             .delta = preview.preview.delta}};
}

} // namespace

ResumeImportRepositoryImpl::ResumeImportRepositoryImpl(ResumeImportJobApi& api)
    : m_api(api)
{
}

QCoro::Task<Result<ResumeImportUploadTarget>>
ResumeImportRepositoryImpl::createUploadTarget(ResumeImportUploadFile file)
{
    const auto reply = co_await m_api.createUploadTarget(fileToWire(file));
    // The mapping runs only for a successful reply. uploadToTarget copies the same fields back, so
    // a field added to the target belongs in both places.
    co_return mapResult(reply, [](const ResumeImportUploadTargetApiModel& wire) {
        return ResumeImportUploadTarget{.uploadRef = wire.uploadRef,
                                        .uploadUrl = wire.uploadUrl,
                                        .method = wire.method,
                                        .headers = wire.headers,
                                        .expiresAt = wire.expiresAt,
                                        .maxBytes = wire.maxBytes};
    });
}

// The target, file and callbacks are taken by value, so they live in the coroutine's frame and
// stay valid while the upload is suspended, even if the caller's own objects are gone.
QCoro::Task<Result<void>>
ResumeImportRepositoryImpl::uploadToTarget(ResumeImportUploadTarget target, ResumeImportUploadFile file,
                                           Progress onProgress, std::shared_ptr<ApiRequestCancellation> cancellation)
{
    // Rebuilds the wire target from the domain one, field by field, so the API receives the
    // reference, URL, method, headers and limits it handed out earlier.
    ResumeImportUploadTargetApiModel wire{.uploadRef = target.uploadRef,
                                          .uploadUrl = target.uploadUrl,
                                          .method = target.method,
                                          .headers = target.headers,
                                          .expiresAt = target.expiresAt,
                                          .maxBytes = target.maxBytes};
    co_return co_await m_api.uploadToTarget(std::move(wire), fileToWire(file), std::move(onProgress),
                                            std::move(cancellation));
}

QCoro::Task<Result<ResumeImportJobCreate>> ResumeImportRepositoryImpl::createJob(QString requestId, QString uploadRef)
{
    const auto reply = co_await m_api.createJob(std::move(requestId), std::move(uploadRef));
    // Unwraps the job from the create reply and maps it like any other job, so a caller can use it
    // just as one from getJob.
    co_return mapResult(
        reply, [](const ResumeImportJobCreateApiModel& wire) { return ResumeImportJobCreate{jobFromWire(wire.job)}; });
}

QCoro::Task<Result<ResumeImportJob>> ResumeImportRepositoryImpl::getJob(qint64 jobId)
{
    const auto reply = co_await m_api.getJob(jobId);
    co_return mapResult(reply, jobFromWire);
}

QCoro::Task<Result<ResumeImportJob>> ResumeImportRepositoryImpl::getJobByRequest(QString requestId)
{
    const auto reply = co_await m_api.getJobByRequest(std::move(requestId));
    co_return mapResult(reply, jobFromWire);
}

QCoro::Task<Result<ResumeImportJobList>> ResumeImportRepositoryImpl::listRecoverableJobs(int limit)
{
    const auto reply = co_await m_api.listRecoverableJobs(limit);
    // Jobs keep the order of the reply, and an empty reply gives an Ok with an empty list rather
    // than an error.
    co_return mapResult(reply, [](const ResumeImportJobListApiModel& wire) {
        ResumeImportJobList list;
        for (const auto& job : wire.jobs)
            list.jobs.append(jobFromWire(job));
        return list;
    });
}

QCoro::Task<Result<ResumeImportJob>> ResumeImportRepositoryImpl::acknowledgeJob(qint64 jobId)
{
    const auto reply = co_await m_api.acknowledgeJob(jobId);
    co_return mapResult(reply, jobFromWire);
}

// Not a coroutine: it returns the API's stream with eventFromWire applied to each event, and
// passes lastEventId on as it came, including when it is empty.
StreamResponse<ResumeImportStreamEvent> ResumeImportRepositoryImpl::streamJobEvents(qint64 jobId,
                                                                                    std::optional<QString> lastEventId)
{
    return m_api.streamJobEvents(jobId, std::move(lastEventId)).map(eventFromWire);
}

} // namespace vantoro
