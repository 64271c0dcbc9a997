#include "data/services/api/jd_analysis_api_service.h"

namespace vantoro {

namespace {

constexpr auto kAttemptsPath = u"/api/jd-analysis/attempts";

} // namespace

JdAnalysisApiImpl::JdAnalysisApiImpl(BaseApiClient& client)
    : m_client(client)
{
}

QCoro::Task<Result<JdAnalysisAttemptListResponseApiModel>> JdAnalysisApiImpl::listAttempts(int page)
{
    return m_client.sendRequest<JdAnalysisAttemptListResponseApiModel>(
        &JdAnalysisAttemptListResponseApiModel::fromJson, u"GET"_qs, QString::fromUtf16(kAttemptsPath),
        {.queryParams = QueryParams{{u"page"_qs, QString::number(page)}}});
}

} // namespace vantoro
