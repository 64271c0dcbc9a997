/*
 * Talks to the service's resume import endpoints. Plain calls go through one helper, which sends
 * the request by the shared client and settles the case of a reply without a value. The file
 * itself goes through a separate signed-upload client to the address in the upload target. Job
 * events are relayed from the raw event stream into a typed one, which subscribes to its source
 * only when someone listens.
 */
#include "data/services/api/resume_import_job_api.h"

#include "data/services/api/base_api_client.h"
#include "utils/format_error.h"
#include "utils/invalid_argument_exception.h"

#include <QUrl>

namespace vantoro {

namespace {

constexpr auto kUploadsPath = u"/api/resumes/import_uploads";
constexpr auto kJobsPath = u"/api/resumes/import_jobs";

QString jobsPath()
{
    return QString::fromUtf16(kJobsPath);
}

// Job 7 gives /api/resumes/import_jobs/7, to which callers append a further segment where they
// need one.
QString jobPath(qint64 jobId)
{
    return jobsPath() + u'/' + QString::number(jobId);
}

// The reply's "data" read by `T`'s reader; a missing or null "data" breaks its object rule.
template<typename T>
BaseApiClient::DataParser<std::optional<T>> optionalData()
{
    // This parser does not yield an empty optional itself; that case can only come from the client
    // and is handled in `call`.
    return [](const Json& json) -> Result<std::optional<T>> {
        auto read = T::fromJson(json);
        if (const Error* error = read.error())
            return *error;
        return Ok{std::optional<T>(read.value())};
    };
}

// Answers bad arguments in the same shape as a working stream, so callers need only one way of
// handling errors. The cancel function has nothing to stop, as no request was made.
StreamResponse<ResumeImportStreamEventApiModel> refusedStream(Failure failure)
{
    StreamController<ResumeImportStreamEventApiModel> events;
    events.addError(std::move(failure));
    events.close();
    return {events.stream(), []() -> QCoro::Task<void> { co_return; }};
}

} // namespace

ResumeImportJobApiImpl::ResumeImportJobApiImpl(BaseApiClient& client, HttpClientFactory uploads)
    : m_client(client)
    , m_uploads(std::move(uploads), client.isServiceOnLoopback())
{
}

template<typename T>
QCoro::Task<Result<T>> ResumeImportJobApiImpl::call(QString method, QString path, RequestOptions options)
{
    auto reply = co_await m_client.sendRequest<std::optional<T>>(optionalData<T>(), std::move(method), std::move(path),
                                                                 std::move(options));
    if (const Error* error = reply.error())
        co_return *error;
    // A reply without a value is put to the type's own reader as an empty JSON value, so the
    // caller gets that reader's verdict and the empty optional is not dereferenced below.
    if (!reply.value())
        co_return T::fromJson(Json());
    co_return Ok<T>{*reply.value()};
}

QCoro::Task<Result<ResumeImportUploadTargetApiModel>>
ResumeImportJobApiImpl::createUploadTarget(ResumeImportUploadFileApiModel file)
{
    RequestOptions options{.jsonBody = file.toTargetRequestJson()};
    return call<ResumeImportUploadTargetApiModel>(u"POST"_qs, QString::fromUtf16(kUploadsPath), std::move(options));
}

QCoro::Task<Result<void>> ResumeImportJobApiImpl::uploadToTarget(ResumeImportUploadTargetApiModel target,
                                                                 ResumeImportUploadFileApiModel file,
                                                                 SignedUpload::Progress onProgress,
                                                                 std::shared_ptr<ApiRequestCancellation> cancellation)
{
    // The limit itself is allowed: with a limit of 100 bytes, 100 pass and 101 are refused.
    if (file.bytes.size() > target.maxBytes)
        co_return formatError(u"resume exceeds upload limit"_qs);
    SignedUploadTarget signedTarget{.url = target.uploadUrl, .method = target.method, .headers = {}};
    for (auto header = target.headers.cbegin(); header != target.headers.cend(); ++header)
        signedTarget.headers.append({header.key(), header.value()});
    // Only the bytes are moved out of `file`, so its content type can still be read in the same
    // call.
    co_return co_await m_uploads.send(std::move(signedTarget), std::move(file.bytes), file.contentType,
                                      std::move(onProgress), std::move(cancellation));
}

QCoro::Task<Result<ResumeImportJobCreateApiModel>> ResumeImportJobApiImpl::createJob(QString requestId,
                                                                                     QString uploadRef)
{
    RequestOptions options{.jsonBody
                           = Json{{"request_id", requestId.toStdString()}, {"upload_ref", uploadRef.toStdString()}}};
    return call<ResumeImportJobCreateApiModel>(u"POST"_qs, jobsPath(), std::move(options));
}

QCoro::Task<Result<ResumeImportJobApiModel>> ResumeImportJobApiImpl::getJob(qint64 jobId)
{
    return call<ResumeImportJobApiModel>(u"GET"_qs, jobPath(jobId));
}

// The id is percent-encoded into the path, so "a?b" is asked for as a%3Fb and does not start a
// query string.
QCoro::Task<Result<ResumeImportJobApiModel>> ResumeImportJobApiImpl::getJobByRequest(QString requestId)
{
    // "." and ".." cannot be one segment: the network layer resolves them away even encoded.
    if (requestId.isEmpty() || requestId.contains(u'/') || requestId == u"." || requestId == u"..")
        co_return formatError(u"invalid resume import request id"_qs);
    // One path segment whatever the id holds.
    const QString path = jobsPath() + u"/by_request/"_qs + QString::fromLatin1(QUrl::toPercentEncoding(requestId));
    // The early refusal makes this function a coroutine, so the inner task has to be awaited and
    // cannot simply be returned.
    co_return co_await call<ResumeImportJobApiModel>(u"GET"_qs, path);
}

QCoro::Task<Result<ResumeImportJobListApiModel>> ResumeImportJobApiImpl::listRecoverableJobs(int limit)
{
    RequestOptions options{.queryParams
                           = QueryParams{{u"recoverable"_qs, u"true"_qs}, {u"limit"_qs, QString::number(limit)}}};
    return call<ResumeImportJobListApiModel>(u"GET"_qs, jobsPath(), std::move(options));
}

QCoro::Task<Result<ResumeImportJobApiModel>> ResumeImportJobApiImpl::acknowledgeJob(qint64 jobId)
{
    return call<ResumeImportJobApiModel>(u"POST"_qs, jobPath(jobId) + u"/acknowledge"_qs);
}

StreamResponse<ResumeImportStreamEventApiModel>
ResumeImportJobApiImpl::streamJobEvents(qint64 jobId, std::optional<QString> lastEventId)
{
    if (jobId < 1)
        return refusedStream(
            makeFailure<InvalidArgumentException>(u"jobId"_qs, u"must be positive"_qs, QString::number(jobId)));
    // Having no last event id is fine and skips this check; one that is given must have the right
    // form before it goes into the request.
    if (lastEventId && !isResumeImportEventId(*lastEventId))
        return refusedStream(makeFailure<FormatException>(u"invalid resume import Last-Event-ID"_qs));

    auto raw = m_client.sendRawSseRequest(jobPath(jobId) + u"/events"_qs, std::move(lastEventId));
    StreamController<ResumeImportStreamEventApiModel> events;
    // Shared by the two handlers below: listening fills it and cancelling uses it.
    auto source = std::make_shared<StreamSubscription>();
    // The handler is stored in the controller, so a strong handle to the controller in its
    // captures would form a cycle that keeps both alive. With the weak one, a controller that is
    // already gone means there is nobody to relay to.
    events.setOnListen([source, stream = raw.stream, weak = events.weak(), jobId] {
        auto alive = weak.lock();
        if (!alive)
            return;
        StreamController<ResumeImportStreamEventApiModel> downstream = *alive;
        *source = stream.listen({
            .onData =
                [downstream, jobId](const SseEvent& event) mutable {
                    // Filtering comes before parsing, so an event of another kind is dropped
                    // silently and does not reach the listener as a parse error.
                    if (event.event != u"job" && event.event != u"preview")
                        return;
                    // An event that cannot be read is passed on as an error without closing the
                    // stream here, so the relay goes on with the events after it.
                    auto parsed = parseResumeImportStreamEvent(jobId, event);
                    if (const Error* error = parsed.error())
                        downstream.addError(error->error);
                    else
                        downstream.add(parsed.value());
                },
            .onError = [downstream](const Failure& failure) mutable { downstream.addError(failure); },
            .onDone = [downstream]() mutable { downstream.close(); },
        });
    });
    // Cancelling the typed stream ends the relay's subscription to the raw one.
    events.setOnCancel([source] { source->cancel(); });
    // The raw request's own cancel function is handed on unchanged, so the caller can stop the
    // request itself.
    return {events.stream(), raw.cancel};
}

} // namespace vantoro
