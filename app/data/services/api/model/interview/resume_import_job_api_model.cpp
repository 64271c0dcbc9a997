/*
 * Parses the replies about resume import jobs into values and enforces the rules that tie a job's
 * fields to its status. The job parser is the core: the list reply runs it on each element and the
 * create reply runs it on its own top-level object. Rules mostly run through a wire reader that
 * keeps the first failure, so the order of the steps decides which message the caller sees.
 */
#include "data/services/api/model/interview/resume_import_job_api_model.h"

#include "data/services/api/model/interview/resume_import_wire_reader.h"
#include "utils/enum_text.h"

#include <QStringList>

namespace vantoro {

namespace {

// Compares the text with each status's own name, so the match is exact and "Queued" is unknown. A
// new status must be added to this list too, or its text will be refused.
std::optional<ResumeImportJobStatusApiModel> statusFromWire(const std::string& text)
{
    using S = ResumeImportJobStatusApiModel;
    for (const S status : {S::queued, S::running, S::succeeded, S::failed}) {
        if (name(status).toStdString() == text)
            return status;
    }
    return std::nullopt;
}

} // namespace

Result<ResumeImportJobErrorApiModel> ResumeImportJobErrorApiModel::fromJson(const Json& json)
{
    ResumeImportWireReader read(json, u"resume import error"_qs);
    ResumeImportJobErrorApiModel error;
    const Json* retryable = read.present("retryable");
    // Unlike the optional members, the flag must be there: missing, null or 0 fails. The failed()
    // test leaves a non-object to the message the reader has already recorded.
    if (!read.failed() && (!retryable || !retryable->is_boolean()))
        read.fail(u"retryable must be a bool"_qs);
    error.retryable = retryable && retryable->is_boolean() && retryable->get<bool>();
    error.code = read.requiredString("code");
    error.message = read.requiredString("message");
    return read.finish(std::move(error));
}

Result<ResumeImportJobApiModel> ResumeImportJobApiModel::fromJson(const Json& json)
{
    ResumeImportWireReader read(json, u"resume import job"_qs);
    if (read.failed())
        return read.finish(ResumeImportJobApiModel{});
    ResumeImportJobApiModel job;
    const Json* status = read.present("status");
    // Nothing has been recorded in the reader yet, so the status errors can be returned directly.
    // Status comes first because the rules below depend on it.
    if (!status || !status->is_string())
        return formatError(u"resume import status must be a string"_qs);
    const auto known = statusFromWire(status->get<std::string>());
    if (!known)
        return formatError(u"unsupported resume import status: "_qs
                           + QString::fromStdString(status->get<std::string>()));
    job.status = *known;

    job.resumeId = read.optionalPositive("resume_id");
    job.finishedAt = read.optionalNonNegative("finished_at");
    if (const Json* error = read.present("error")) {
        auto nested = ResumeImportJobErrorApiModel::fromJson(*error);
        // The nested error's own message becomes this job's failure, unless an earlier one is
        // already held.
        if (const Error* failure = nested.error())
            read.adopt(*failure);
        else
            job.error = nested.value();
    }
    // A resume_id of the wrong kind or an unreadable error is left empty in the job, so the status
    // rules below are not applied to it.
    if (read.failed())
        return read.finish(std::move(job));

    // The status fixes which members may appear: a running job with resume_id 7 fails, while one
    // with "error": null passes, because null counts as missing. No rule ties finished_at to the
    // status.
    const bool succeeded = job.status == ResumeImportJobStatusApiModel::succeeded;
    const bool failed = job.status == ResumeImportJobStatusApiModel::failed;
    if (succeeded && !job.resumeId)
        read.fail(u"succeeded job must include resume_id"_qs);
    if (!succeeded && job.resumeId)
        read.fail(u"resume_id is only valid for succeeded jobs"_qs);
    if (failed && !job.error)
        read.fail(u"failed job must include error"_qs);
    if (!failed && job.error)
        read.fail(u"error is only valid for failed jobs"_qs);

    // Read after the status rules, so a failed job with neither an error nor a job_id reports the
    // missing error.
    job.jobId = read.requiredPositive("job_id");
    job.requestId = read.requiredString("request_id");
    job.version = read.requiredPositive("version");
    job.pollAfterMs = read.requiredPositive("poll_after_ms");
    job.createdAt = read.requiredNonNegative("created_at");
    job.updatedAt = read.requiredNonNegative("updated_at");
    return read.finish(std::move(job));
}

QString ResumeImportJobApiModel::toString() const
{
    return u"ResumeImportJobApiModel(jobId: "_qs + QString::number(jobId) + u", status: "_qs + name(status) + u')';
}

Result<ResumeImportJobListApiModel> ResumeImportJobListApiModel::fromJson(const Json& json)
{
    ResumeImportWireReader read(json, u"resume import job list"_qs);
    if (read.failed())
        return read.finish(ResumeImportJobListApiModel{});
    const Json* jobs = read.present("jobs");
    // An empty list is accepted and gives no jobs, but a missing or null one fails.
    if (!jobs || !jobs->is_array())
        return formatError(u"jobs must be a list"_qs);
    ResumeImportJobListApiModel list;
    for (const Json& element : *jobs) {
        auto job = ResumeImportJobApiModel::fromJson(element);
        // One unreadable job fails the whole list; nothing is skipped.
        if (const Error* error = job.error())
            return *error;
        list.jobs.append(job.value());
    }
    list.nextCursor = read.optionalString("next_cursor");
    return read.finish(std::move(list));
}

QString ResumeImportJobListApiModel::toString() const
{
    QStringList texts;
    for (const auto& job : jobs)
        texts.append(job.toString());
    return u"ResumeImportJobListApiModel(["_qs + texts.join(u", "_qs) + u"])"_qs;
}

Result<ResumeImportJobCreateApiModel> ResumeImportJobCreateApiModel::fromJson(const Json& json)
{
    ResumeImportWireReader read(json, u"resume import create response"_qs);
    if (read.failed())
        return read.finish(ResumeImportJobCreateApiModel{});
    const Json* accepted = read.present("accepted");
    if (!accepted || !accepted->is_boolean() || !accepted->get<bool>())
        return formatError(u"accepted must be true"_qs);
    // The job's members sit beside "accepted" in the same object, so the same JSON is parsed again
    // as a job.
    auto job = ResumeImportJobApiModel::fromJson(json);
    if (const Error* error = job.error())
        return *error;
    return Ok{ResumeImportJobCreateApiModel{job.value()}};
}

} // namespace vantoro
