/*
 * Maps the interview, resume and knowledge calls onto service paths, query values and JSON bodies,
 * and sends them through the shared client. Most methods only build a request and return the
 * client's task. A session is different: it goes straight to the central server, or first asks the
 * service to prepare an edge node and then opens that node's socket with the node's token. A
 * knowledge import runs over several calls: create an upload target, upload the file to it, create
 * a batch from the upload references, then save the chosen candidates.
 */
#include "data/services/api/interview_api_service.h"

#include "data/services/api/model/interview/interview_feature_api_models.h"
#include "data/services/api/model/knowledge/knowledge_import_file_check.h"
#include "data/services/api/written_question_v3_answer.h"
#include "domain/models/knowledge/knowledge_import_exceptions.h"
#include "utils/format_error.h"
#include "utils/network_exception.h"

#include <QUrl>

namespace vantoro {

namespace {

constexpr auto kSessionPath = u"/api/interview/session/v2";
constexpr auto kEdgePreparePath = u"/api/interview/session/edge_prepare";
constexpr auto kEdgeNodesPath = u"/api/interview/session/edge_nodes";
constexpr auto kModelTiersPath = u"/api/interview/model_tiers";
constexpr auto kHotwordsPath = u"/api/interview/hotwords";
constexpr auto kHotwordGenerationPath = u"/api/interview/hotwords/generate";
constexpr auto kResumesPath = u"/api/resumes";
constexpr auto kQaPairsPath = u"/api/interview/qa_pairs";
constexpr auto kImportUploadsPath = u"/api/interview/qa_pairs/import_uploads";
constexpr auto kImportBatchesPath = u"/api/interview/qa_pairs/import_batches";
constexpr auto kSaveAttemptsPath = u"/api/interview/qa_pairs/import_save_attempts";

QString path(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// The id is one path segment whatever it holds.
QString resumePath(const QString& id)
{
    // Percent-encoding also covers "/", so the id "a/b" gives "/api/resumes/a%2Fb" and not two
    // segments. The result is plain ASCII, which makes fromLatin1 exact.
    return path(kResumesPath) + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// The settings as query values in their JSON order. The processing node learns its own id
// from the prepare call; the central server must not see it.
QueryParams sessionQueryParams(const InterviewCopilotSessionInitialSettingsApiModel& settings, bool withEdgeNode)
{
    QueryParams params;
    // Named because items() only refers to the object: a temporary would be destroyed before the
    // loop runs.
    const Json json = settings.toJson();
    for (const auto& [key, value] : json.items()) {
        if (!withEdgeNode && (key == "edge_node_id" || key == "edge_region"))
            continue;
        params.append({QString::fromStdString(key), jsonTextForm(value)});
    }
    // Two streams travel as framed audio, which the server must expect.
    if (settings.mode == InterviewCopilotSessionMode::doubleStream)
        params.append({u"audio_protocol"_qs, u"framed-v1"_qs});
    return params;
}


std::string knowledgeText(const QString& text)
{
    return text.toStdString();
}

template<typename T>
BaseApiClient::DataParser<T> knowledgeImportParser(const char16_t* typeName)
{
    // Binds the type name in advance, which leaves the one-argument form that sendRequest calls.
    // The lambda owns its copy of the name, as it runs only when the reply is there.
    return [name = QString::fromUtf16(typeName)](const Json& data) { return knowledgeImportReply<T>(data, name); };
}

// A cancel noticed before the upload and one noticed after it end in this same failure, so callers
// need to recognise only one.
Error knowledgeUploadCancelled()
{
    return Error{makeFailure<KnowledgeImportUploadCancelledException>()};
}

} // namespace

InterviewApiImpl::InterviewApiImpl(BaseApiClient& client, HttpClientFactory uploads)
    : m_client(client)
    , m_uploads(std::move(uploads), client.isServiceOnLoopback())
{
}

QCoro::Task<Result<WebSocketPtr>>
InterviewApiImpl::startInterviewCopilotSession(InterviewCopilotSessionInitialSettingsApiModel settings)
{
    // Blank counts as unset: a missing id, "" and "  " all lead to the central server, whose query
    // leaves the node's id and region out.
    if (settings.selectedEdgeNodeId.value_or(QString()).trimmed().isEmpty())
        co_return co_await m_client.connectWebSocket(path(kSessionPath), sessionQueryParams(settings, false));

    // The service must prepare the node first: its reply brings both the address and the token
    // that the socket needs.
    const auto prepared = co_await prepareInterviewEdgeSession(settings);
    if (prepared.error())
        co_return *prepared.error();
    const InterviewEdgePrepareResponseApiModel& edge = prepared.value();
    // Checked here because connectWebSocket would take an empty address for a service path and
    // open a socket to the central host instead of the node.
    if (edge.edgeWsUrl.trimmed().isEmpty() || edge.edgeSessionToken.trimmed().isEmpty())
        co_return malformedReply(u"Edge prepare response is missing WebSocket credentials"_qs);
    // The node's own token opens its socket; the session token stays with the service.
    QueryParams nodeToken{{u"token"_qs, edge.edgeSessionToken}};
    co_return co_await m_client.connectWebSocket(edge.edgeWsUrl, std::move(nodeToken), false);
}

QCoro::Task<Result<InterviewEdgePrepareResponseApiModel>>
InterviewApiImpl::prepareInterviewEdgeSession(InterviewCopilotSessionInitialSettingsApiModel settings)
{
    // The settings travel in the query, as for the central socket, but with the node's id and
    // region kept. The query is built before this method returns, so the task does not depend on
    // `settings`.
    return m_client.sendRequest<InterviewEdgePrepareResponseApiModel>(
        &InterviewEdgePrepareResponseApiModel::fromJson, u"POST"_qs, path(kEdgePreparePath),
        {.jsonBody = Json{{"default_answer_instruction", std::string()}},
         .queryParams = sessionQueryParams(settings, true)});
}

QCoro::Task<Result<InterviewModelTiersResponseApiModel>> InterviewApiImpl::getInterviewModelTiers()
{
    return m_client.sendRequest<InterviewModelTiersResponseApiModel>(&InterviewModelTiersResponseApiModel::fromJson,
                                                                     u"GET"_qs, path(kModelTiersPath));
}

QCoro::Task<Result<InterviewEdgeNodeListResponseApiModel>> InterviewApiImpl::listInterviewEdgeNodes()
{
    return m_client.sendRequest<InterviewEdgeNodeListResponseApiModel>(&InterviewEdgeNodeListResponseApiModel::fromJson,
                                                                       u"GET"_qs, path(kEdgeNodesPath));
}

QCoro::Task<Result<InterviewHotwordListResponseApiModel>> InterviewApiImpl::listInterviewHotwords()
{
    return m_client.sendRequest<InterviewHotwordListResponseApiModel>(&InterviewHotwordListResponseApiModel::fromJson,
                                                                      u"GET"_qs, path(kHotwordsPath));
}

QCoro::Task<Result<InterviewHotwordListResponseApiModel>> InterviewApiImpl::replaceInterviewHotwords(QStringList texts)
{
    // Made an array explicitly: an empty list must go out as {"items": []}, while a default Json
    // would be null. The list is sent whole, not as changes to the stored one.
    Json items = Json::array();
    for (const QString& text : texts)
        items.push_back(Json{{"text", text.toStdString()}});
    return m_client.sendRequest<InterviewHotwordListResponseApiModel>(&InterviewHotwordListResponseApiModel::fromJson,
                                                                      u"PUT"_qs, path(kHotwordsPath),
                                                                      {.jsonBody = Json{{"items", std::move(items)}}});
}

QCoro::Task<Result<InterviewHotwordGenerationApiModel>>
InterviewApiImpl::generateInterviewHotwords(qint64 resumeId, std::optional<qint64> jdAnalysisAttemptId)
{
    Json body{{"resume_id", resumeId}};
    // Left out of the body when there is no attempt, not sent as null.
    if (jdAnalysisAttemptId)
        body["jd_analysis_attempt_id"] = *jdAnalysisAttemptId;
    // Generated terms are only suggestions: the user picks them before anything is stored.
    body["apply"] = false;
    return m_client.sendRequest<InterviewHotwordGenerationApiModel>(&InterviewHotwordGenerationApiModel::fromJson,
                                                                    u"POST"_qs, path(kHotwordGenerationPath),
                                                                    {.jsonBody = std::move(body)});
}

QCoro::Task<Result<ListResumesResponseApiModel>> InterviewApiImpl::listResumes(int page)
{
    // The page goes out as given, without a range check, and one call fetches one page.
    return m_client.sendRequest<ListResumesResponseApiModel>(
        &ListResumesResponseApiModel::fromJson, u"GET"_qs, path(kResumesPath),
        {.queryParams = QueryParams{{u"page"_qs, QString::number(page)}}});
}

QCoro::Task<Result<ThreadApiModel>> InterviewApiImpl::getResume(QString id)
{
    return m_client.sendRequest<ThreadApiModel>(&ThreadApiModel::fromJson, u"GET"_qs, resumePath(id));
}

QCoro::Task<Result<ThreadApiModel>> InterviewApiImpl::createResume(QString title)
{
    return m_client.sendRequest<ThreadApiModel>(&ThreadApiModel::fromJson, u"POST"_qs, path(kResumesPath),
                                                {.jsonBody = Json{{"title", title.toStdString()}}});
}

QCoro::Task<Result<void>> InterviewApiImpl::updateResume(QString id, Resume resume)
{
    // Sends only the resume; the title has its own call, so neither change carries a possibly
    // stale copy of the other.
    return m_client.sendRequest(u"PATCH"_qs, resumePath(id), {.jsonBody = Json{{"resume", resume.toJson()}}});
}

QCoro::Task<Result<void>> InterviewApiImpl::updateResumeTitle(QString id, QString title)
{
    return m_client.sendRequest(u"PATCH"_qs, resumePath(id), {.jsonBody = Json{{"title", title.toStdString()}}});
}

QCoro::Task<Result<void>> InterviewApiImpl::deleteResume(QString id)
{
    return m_client.sendRequest(u"DELETE"_qs, resumePath(id));
}

StreamResponse<StreamMessageApiModel>
InterviewApiImpl::getAnswerToWrittenTestQuestion(WrittenTestRequestApiModel request,
                                                 WrittenQuestionV3ImageUploadInput image)
{
    // This service's own m_lifetime goes along because the returned stream can outlive the service
    // that holds m_uploads and the client reference.
    return writtenQuestionV3Answer(m_client, m_uploads, m_lifetime, std::move(request), std::move(image));
}

QCoro::Task<Result<GetQaPairsResponseApiModel>> InterviewApiImpl::getQaPairs(int page)
{
    return m_client.sendRequest<GetQaPairsResponseApiModel>(
        &GetQaPairsResponseApiModel::fromJson, u"GET"_qs, path(kQaPairsPath),
        {.queryParams = QueryParams{{u"page"_qs, QString::number(page)}}});
}

QCoro::Task<Result<void>> InterviewApiImpl::storeQaPairs(QList<QaPairApiModel> pairs)
{
    Json items = Json::array();
    // Only the question and the answer are sent for each pair, whereas updateQaPair sends all that
    // the pair's toJson writes.
    for (const QaPairApiModel& pair : pairs)
        items.push_back(Json{{"q", knowledgeText(pair.question)}, {"a", knowledgeText(pair.answer)}});
    return m_client.sendRequest(u"POST"_qs, path(kQaPairsPath),
                                {.jsonBody = Json{{"pairs", std::move(items)}}});
}

QCoro::Task<Result<void>> InterviewApiImpl::updateQaPair(QaPairApiModel pair)
{
    return m_client.sendRequest(u"PUT"_qs, path(kQaPairsPath), {.jsonBody = pair.toJson()});
}

QCoro::Task<Result<void>> InterviewApiImpl::deleteQaPair(QStringList ids)
{
    // All ids go in one request, as a JSON body on the DELETE, which the client can send because
    // it attaches a body to any method.
    Json listed = Json::array();
    for (const QString& id : ids)
        listed.push_back(knowledgeText(id));
    return m_client.sendRequest(u"DELETE"_qs, path(kQaPairsPath),
                                {.jsonBody = Json{{"ids", std::move(listed)}}});
}

QCoro::Task<Result<KnowledgeImportUploadTargetApiModel>>
InterviewApiImpl::createKnowledgeImportUpload(KnowledgeImportFileApiModel file)
{
    // Checked before a target is asked for, so a refused file costs no request. `error` points
    // into `checked`, which lives as long as this if statement.
    if (const Result<void> checked = validateKnowledgeImportFile(file); const Error* error = checked.error())
        co_return *error;
    RequestOptions options{.jsonBody = file.toUploadRequestJson()};
    // The reply's type is named twice, once for the compiler and once as text for the parser; the
    // two must be kept the same.
    BaseApiClient::DataParser<KnowledgeImportUploadTargetApiModel> parser
        = knowledgeImportParser<KnowledgeImportUploadTargetApiModel>(u"KnowledgeImportUploadTargetApiModel");
    co_return co_await m_client.sendRequest<KnowledgeImportUploadTargetApiModel>(
        std::move(parser), u"POST"_qs, path(kImportUploadsPath), std::move(options));
}

QCoro::Task<Result<void>>
InterviewApiImpl::uploadKnowledgeImportFile(KnowledgeImportUploadTargetApiModel target,
                                            KnowledgeImportFileApiModel file, KnowledgeUploadProgress onProgress,
                                            std::shared_ptr<KnowledgeImportUploadCancellation> cancellation)
{
    // Checked again because the file arrives in a separate call and need not be the one the target
    // was made for.
    if (const Result<void> checked = validateKnowledgeImportFile(file); const Error* error = checked.error())
        co_return *error;
    // The size must be read before the bytes are moved into the upload below. The limit itself is
    // allowed: with maxBytes at 1000, a file of 1000 bytes goes out and one of 1001 fails before
    // anything is sent.
    const qint64 size = file.bytes.size();
    if (size > target.maxBytes)
        co_return formatError(u"Knowledge import PDF ("_qs + QString::number(size)
                              + u" bytes) exceeds the signed upload limit ("_qs + QString::number(target.maxBytes)
                              + u" bytes)"_qs);
    // A cancel that came before this call stops it before the upload begins.
    if (cancellation && cancellation->isCancelled())
        co_return knowledgeUploadCancelled();

    SignedUploadTarget signedTarget{.url = target.uploadUrl, .method = target.method, .headers = target.headers};
    // A second owner of the same cancellation, under the base type. This copy is moved into the
    // upload, while `cancellation` stays here to be asked after the wait.
    std::shared_ptr<ApiRequestCancellation> request = cancellation;
    const QUrl address(target.uploadUrl);
    // The bytes move into the body the network reads from: the file is never copied.
    std::optional<QString> contentType = u"application/pdf"_qs;
    const Result<void> sent = co_await m_uploads.send(std::move(signedTarget), std::move(file.bytes),
                                                      std::move(contentType), std::move(onProgress), std::move(request));
    // Asked before the result is read, because an upload ended by a cancel could otherwise be
    // reported as a network failure. A cancel that comes just as the upload succeeds is reported
    // as cancelled too.
    if (cancellation && cancellation->isCancelled())
        co_return knowledgeUploadCancelled();
    if (const Error* error = sent.error()) {
        // The cast gives null for every other kind of failure, and a SignedUploadException may
        // have no status; both cases pass the failure on unchanged. A refusal with status 403
        // becomes a NetworkException reading "knowledge import upload failed: 403".
        const auto* refused = dynamic_cast<const SignedUploadException*>(error->error.get());
        if (const std::optional<int> status = refused ? refused->httpStatus() : std::nullopt)
            co_return Error{makeFailure<NetworkException>(
                u"knowledge import upload failed: "_qs + QString::number(*status), address)};
        co_return *error;
    }
    co_return Ok{};
}

QCoro::Task<Result<KnowledgeImportBatchApiModel>> InterviewApiImpl::createKnowledgeImportBatch(QString requestId,
                                                                                               QStringList uploadRefs)
{
    // An array even when there are no references, and in the caller's order. The request id is
    // also the caller's and passes unchanged, so repeating the call with the same arguments sends
    // the same body.
    Json refs = Json::array();
    for (const QString& ref : uploadRefs)
        refs.push_back(knowledgeText(ref));
    return m_client.sendRequest<KnowledgeImportBatchApiModel>(
        knowledgeImportParser<KnowledgeImportBatchApiModel>(u"KnowledgeImportBatchApiModel"), u"POST"_qs,
        path(kImportBatchesPath),
        {.jsonBody = Json{{"request_id", knowledgeText(requestId)}, {"upload_refs", std::move(refs)}}});
}

QCoro::Task<Result<KnowledgeImportBatchListResponseApiModel>>
InterviewApiImpl::listKnowledgeImportBatches(int limit, QStringList statuses)
{
    QueryParams query{{u"limit"_qs, QString::number(limit)}};
    // Several statuses share one query item: "a" and "b" give the value "a,b". An empty list
    // leaves the item out, so no status filter is sent.
    if (!statuses.isEmpty())
        query.append({u"status"_qs, statuses.join(u',')});
    return m_client.sendRequest<KnowledgeImportBatchListResponseApiModel>(
        knowledgeImportParser<KnowledgeImportBatchListResponseApiModel>(u"KnowledgeImportBatchListResponseApiModel"),
        u"GET"_qs, path(kImportBatchesPath), {.queryParams = std::move(query)});
}

QCoro::Task<Result<KnowledgeImportBatchApiModel>> InterviewApiImpl::getKnowledgeImportBatch(qint64 batchId)
{
    // A number needs no percent-encoding, unlike a resume id: batch 42 gives
    // "/api/interview/qa_pairs/import_batches/42".
    return m_client.sendRequest<KnowledgeImportBatchApiModel>(
        knowledgeImportParser<KnowledgeImportBatchApiModel>(u"KnowledgeImportBatchApiModel"), u"GET"_qs,
        path(kImportBatchesPath) + u'/' + QString::number(batchId));
}

QCoro::Task<Result<KnowledgeImportSaveAttemptApiModel>>
InterviewApiImpl::createKnowledgeImportSaveAttempt(QString requestId,
                                                   QList<KnowledgeImportCandidateApiModel> candidates)
{
    // toSaveJson alone decides which fields of a candidate are sent. The pairs keep the order of
    // the list, and an empty list still goes out as an array.
    Json pairs = Json::array();
    for (const KnowledgeImportCandidateApiModel& candidate : candidates)
        pairs.push_back(candidate.toSaveJson());
    return m_client.sendRequest<KnowledgeImportSaveAttemptApiModel>(
        knowledgeImportParser<KnowledgeImportSaveAttemptApiModel>(u"KnowledgeImportSaveAttemptApiModel"), u"POST"_qs,
        path(kSaveAttemptsPath),
        {.jsonBody = Json{{"request_id", knowledgeText(requestId)}, {"pairs", std::move(pairs)}}});
}

QCoro::Task<Result<KnowledgeImportSaveAttemptApiModel>>
InterviewApiImpl::getKnowledgeImportSaveAttempt(qint64 attemptId)
{
    // Reads the attempt once. Nothing here waits for it to finish or asks again, so a caller that
    // needs the final state must repeat the call.
    return m_client.sendRequest<KnowledgeImportSaveAttemptApiModel>(
        knowledgeImportParser<KnowledgeImportSaveAttemptApiModel>(u"KnowledgeImportSaveAttemptApiModel"), u"GET"_qs,
        path(kSaveAttemptsPath) + u'/' + QString::number(attemptId));
}

} // namespace vantoro
