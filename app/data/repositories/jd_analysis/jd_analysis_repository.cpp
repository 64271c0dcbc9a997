#include "data/repositories/jd_analysis/jd_analysis_repository.h"

#include "data/services/api/jd_analysis_api_service.h"

namespace vantoro {

JdAnalysisRepositoryImpl::JdAnalysisRepositoryImpl(JdAnalysisApi& api)
    : m_api(api)
{
}

QCoro::Task<Result<JdAnalysisAttemptList>> JdAnalysisRepositoryImpl::listAttempts(int page)
{
    const auto response = co_await m_api.listAttempts(page);
    if (const Error* error = response.error())
        co_return *error;
    co_return Ok{response.value().toDomain()};
}

} // namespace vantoro
