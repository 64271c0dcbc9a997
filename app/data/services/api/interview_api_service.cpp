#include "data/services/api/interview_api_service.h"

#include "data/services/api/model/interview/interview_feature_api_models.h"
#include "data/services/api/written_question_v3_answer.h"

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

QString path(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// The id is one path segment whatever it holds.
QString resumePath(const QString& id)
{
    return path(kResumesPath) + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// The settings as query values in their JSON order. The processing node learns its own id
// from the prepare call; the central server must not see it.
QueryParams sessionQueryParams(const InterviewCopilotSessionInitialSettingsApiModel& settings, bool withEdgeNode)
{
    QueryParams params;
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

} // namespace

InterviewApiImpl::InterviewApiImpl(BaseApiClient& client, HttpClientFactory uploads)
    : m_client(client)
    , m_uploads(std::move(uploads), client.isServiceOnLoopback())
{
}

QCoro::Task<Result<WebSocketPtr>>
InterviewApiImpl::startInterviewCopilotSession(InterviewCopilotSessionInitialSettingsApiModel settings)
{
    if (settings.selectedEdgeNodeId.value_or(QString()).trimmed().isEmpty())
        co_return co_await m_client.connectWebSocket(path(kSessionPath), sessionQueryParams(settings, false));

    const auto prepared = co_await prepareInterviewEdgeSession(settings);
    if (prepared.error())
        co_return *prepared.error();
    const InterviewEdgePrepareResponseApiModel& edge = prepared.value();
    if (edge.edgeWsUrl.trimmed().isEmpty() || edge.edgeSessionToken.trimmed().isEmpty())
        co_return malformedReply(u"Edge prepare response is missing WebSocket credentials"_qs);
    // The node's own token opens its socket; the session token stays with the service.
    QueryParams nodeToken{{u"token"_qs, edge.edgeSessionToken}};
    co_return co_await m_client.connectWebSocket(edge.edgeWsUrl, std::move(nodeToken), false);
}

QCoro::Task<Result<InterviewEdgePrepareResponseApiModel>>
InterviewApiImpl::prepareInterviewEdgeSession(InterviewCopilotSessionInitialSettingsApiModel settings)
{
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
    return writtenQuestionV3Answer(m_client, m_uploads, m_lifetime, std::move(request), std::move(image));
}

} // namespace vantoro
