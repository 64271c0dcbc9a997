/*
 * Carries out the job-description analysis calls against the service. Plain calls build a path,
 * query or body and hand the client's task straight back. Uploading a screenshot is a longer
 * chain: check the type, ask the service for a signed target, send the bytes there, then answer
 * with the storage key, which a caller can pass to `createAnalysis`. That chain suspends twice, so
 * it works from local copies and looks again for cancellation after each wait.
 */
#include "data/services/api/jd_analysis_api_service.h"

namespace vantoro {

namespace {

// These constants are pointers to null-terminated UTF-16 text; `QString::fromUtf16` reads up to
// the terminator and makes a new string at each use.
constexpr auto kConfigPath = u"/api/jd-analysis/config";
// Serves both the list and, with an id appended, a single attempt.
constexpr auto kAttemptsPath = u"/api/jd-analysis/attempts";
constexpr auto kImagesPath = u"/api/jd-analysis/images";
constexpr auto kAnalyzePath = u"/api/jd-analysis/analyze";

// The match is exact and case-sensitive: "image/png" passes, while "image/PNG" and "image/jpg" do
// not.
bool isUploadableImageType(const QString& contentType)
{
    return contentType == u"image/png" || contentType == u"image/jpeg";
}

// The storage's refusal in the words the screens show; other failures pass unchanged.
Error storageFailure(const Error& sent)
{
    // The cast gives null for any other kind of failure, which then falls through to the unchanged
    // return.
    const auto* upload = dynamic_cast<const SignedUploadException*>(sent.error.get());
    // Tests whether a status is present, not its value. A 403 from storage becomes a
    // `JdAnalysisUploadHttpException` holding 403; an upload failure without a status passes as it
    // came.
    if (const std::optional<int> status = upload ? upload->httpStatus() : std::nullopt)
        return Error{makeFailure<JdAnalysisUploadHttpException>(*status)};
    return sent;
}

} // namespace

// Whether the service is on loopback is asked once, here, and handed to the uploader for good.
JdAnalysisApiImpl::JdAnalysisApiImpl(BaseApiClient& client, HttpClientFactory uploads)
    : m_client(client)
    , m_uploads(std::move(uploads), client.isServiceOnLoopback())
{
}

QCoro::Task<Result<JdAnalysisConfigApiModel>> JdAnalysisApiImpl::getConfig()
{
    return m_client.sendRequest<JdAnalysisConfigApiModel>(&JdAnalysisConfigApiModel::fromJson, u"GET"_qs,
                                                          QString::fromUtf16(kConfigPath));
}

QCoro::Task<Result<JdAnalysisAttemptListResponseApiModel>> JdAnalysisApiImpl::listAttempts(int page)
{
    // The page goes out as given, without a range check: 3 becomes `page=3`.
    return m_client.sendRequest<JdAnalysisAttemptListResponseApiModel>(
        &JdAnalysisAttemptListResponseApiModel::fromJson, u"GET"_qs, QString::fromUtf16(kAttemptsPath),
        {.queryParams = QueryParams{{u"page"_qs, QString::number(page)}}});
}

QCoro::Task<Result<JdAnalysisAttemptDetailApiModel>> JdAnalysisApiImpl::getAttempt(qint64 attemptId)
{
    // Attempt 42 is read from "/api/jd-analysis/attempts/42".
    return m_client.sendRequest<JdAnalysisAttemptDetailApiModel>(&JdAnalysisAttemptDetailApiModel::fromJson, u"GET"_qs,
                                                                 QString::fromUtf16(kAttemptsPath) + u'/'
                                                                     + QString::number(attemptId));
}

QCoro::Task<Result<JdAnalysisImageUploadTargetApiModel>>
JdAnalysisApiImpl::createImageUpload(QString contentType, std::shared_ptr<ApiRequestCancellation> cancellation)
{
    return m_client.sendRequest<JdAnalysisImageUploadTargetApiModel>(
        &JdAnalysisImageUploadTargetApiModel::fromJson, u"POST"_qs, QString::fromUtf16(kImagesPath),
        {.jsonBody = Json{{"content_type", contentType.toStdString()}}, .cancellation = std::move(cancellation)});
}

// Touches no member and sends nothing, so the body can be examined without a client. `toStdString`
// yields UTF-8, the encoding JSON strings need.
Json JdAnalysisApiImpl::analyzeBody(const QStringList& imageKeys, const QString& jdText, const QString& requestId,
                                    const std::optional<QString>& tierId)
{
    Json body{{"jd_text", jdText.toStdString()}, {"request_id", requestId.toStdString()}};
    // Trimming only decides whether the tier counts as blank: "  " is left out, but a tier that is
    // kept goes out with its spaces.
    if (tierId && !tierId->trimmed().isEmpty())
        body["tier"] = tierId->toStdString();
    if (!imageKeys.isEmpty()) {
        Json keys = Json::array();
        for (const QString& key : imageKeys)
            keys.push_back(key.toStdString());
        body["image_keys"] = std::move(keys);
    }
    return body;
}

QCoro::Task<Result<JdAnalysisCreateResponseApiModel>> JdAnalysisApiImpl::createAnalysis(QStringList imageKeys,
                                                                                        QString jdText,
                                                                                        QString requestId,
                                                                                        std::optional<QString> tierId)
{
    // Not a coroutine: the body is fully built before the call returns, so `analyzeBody` can take
    // its arguments by reference.
    return m_client.sendRequest<JdAnalysisCreateResponseApiModel>(
        &JdAnalysisCreateResponseApiModel::fromJson, u"POST"_qs, QString::fromUtf16(kAnalyzePath),
        {.jsonBody = analyzeBody(imageKeys, jdText, requestId, tierId)});
}

QCoro::Task<Result<QString>> JdAnalysisApiImpl::uploadImage(JdAnalysisImageUploadInput input,
                                                            std::shared_ptr<JdAnalysisUploadCancellation> cancellation)
{
    // Refused before any request, so a wrong type costs no signed target.
    if (!isUploadableImageType(input.contentType))
        co_return Error{makeFailure<JdAnalysisUnsupportedImageTypeException>(input.contentType)};
    // `cancellation` must not be null; it is dereferenced without a check.
    if (cancellation->isCancelled())
        co_return Error{JdAnalysisUploadCancelledException::instance()};
    // Taken before the first wait, because this object may be destroyed while the coroutine is
    // suspended. From then on only locals are used, never members.
    const LifetimeGuard::Watch api = m_lifetime.watch();
    const SignedUpload uploads = m_uploads;

    // The cancellation is copied, not moved, as later steps still need it.
    const Result<JdAnalysisImageUploadTargetApiModel> target
        = co_await createImageUpload(input.contentType, cancellation);
    if (const Error* error = target.error())
        co_return *error;
    // A destroyed API object is reported as a cancellation, and nothing is sent to storage.
    if (!api.alive() || cancellation->isCancelled())
        co_return Error{JdAnalysisUploadCancelledException::instance()};

    // Refers into `target`, which lives in the coroutine frame, so it stays valid across the next
    // wait and the key can be read at the end.
    const JdAnalysisImageUploadTargetApiModel& signedTarget = target.value();
    SignedUploadTarget storage{.url = signedTarget.url, .method = signedTarget.method, .headers = signedTarget.headers};
    SignedUpload::Progress noProgress;
    // The bytes are moved to avoid a second copy of the image; `input.bytes` must not be read
    // afterwards.
    const Result<void> sent = co_await uploads.send(std::move(storage), std::move(input.bytes), input.contentType,
                                                    std::move(noProgress), cancellation);
    if (const Error* error = sent.error())
        co_return storageFailure(*error);
    // The answer came, but the screenshot was let go meanwhile.
    if (cancellation->isCancelled())
        co_return Error{JdAnalysisUploadCancelledException::instance()};
    co_return Ok{signedTarget.key};
}

} // namespace vantoro
