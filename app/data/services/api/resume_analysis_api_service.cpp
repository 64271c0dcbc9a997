/*
 * Builds the four resume analysis requests and hands each to the shared client together with the
 * parser for its reply. The methods are not coroutines themselves: they return the client's task
 * as it is.
 */
#include "data/services/api/resume_analysis_api_service.h"

namespace vantoro {

namespace {

constexpr auto kResumeAnalysisConfigPath = u"/api/resume-analysis/config";
constexpr auto kResumeAnalysisAttemptsPath = u"/api/resume-analysis/attempts";
constexpr auto kResumeAnalysisAnalyzePath = u"/api/resume-analysis/analyze";

} // namespace

// Only a reference is kept, so the client has to outlive this object.
ResumeAnalysisApiImpl::ResumeAnalysisApiImpl(BaseApiClient& client)
    : m_client(client)
{
}

QCoro::Task<Result<ResumeAnalysisConfigApiModel>> ResumeAnalysisApiImpl::getConfig()
{
    return m_client.sendRequest<ResumeAnalysisConfigApiModel>(&ResumeAnalysisConfigApiModel::fromJson, u"GET"_qs,
                                                              QString::fromUtf16(kResumeAnalysisConfigPath));
}

QCoro::Task<Result<ResumeAnalysisAttemptListResponseApiModel>>
ResumeAnalysisApiImpl::listAttempts(qint64 page, std::optional<qint64> resumeId)
{
    // The page is sent in each case, the resume only when given: page 2 of resume 7 asks with
    // page=2 and resume_id=7, and without a resume just with page=2.
    QueryParams query{{u"page"_qs, QString::number(page)}};
    if (resumeId)
        query.append({u"resume_id"_qs, QString::number(*resumeId)});
    return m_client.sendRequest<ResumeAnalysisAttemptListResponseApiModel>(
        &ResumeAnalysisAttemptListResponseApiModel::fromJson, u"GET"_qs,
        QString::fromUtf16(kResumeAnalysisAttemptsPath), {.queryParams = std::move(query)});
}

QCoro::Task<Result<ResumeAnalysisAttemptDetailApiModel>> ResumeAnalysisApiImpl::getAttempt(qint64 attemptId)
{
    return m_client.sendRequest<ResumeAnalysisAttemptDetailApiModel>(
        &ResumeAnalysisAttemptDetailApiModel::fromJson, u"GET"_qs,
        QString::fromUtf16(kResumeAnalysisAttemptsPath) + u'/' + QString::number(attemptId));
}

QCoro::Task<Result<ResumeAnalysisCreateResponseApiModel>>
ResumeAnalysisApiImpl::createAnalysis(QString requestId, qint64 resumeId, QString tier)
{
    Json body{{"resume_id", resumeId}, {"request_id", requestId.toStdString()}};
    // Trimming serves only the test for blankness: "  " leaves the key out, while " x " is sent
    // with its spaces.
    if (!tier.trimmed().isEmpty())
        body["tier"] = tier.toStdString();
    return m_client.sendRequest<ResumeAnalysisCreateResponseApiModel>(
        &ResumeAnalysisCreateResponseApiModel::fromJson, u"POST"_qs, QString::fromUtf16(kResumeAnalysisAnalyzePath),
        {.jsonBody = std::move(body)});
}

} // namespace vantoro
