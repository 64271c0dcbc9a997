#include "data/repositories/resume_analysis/resume_analysis_repository.h"

#include "data/services/api/resume_analysis_api_service.h"

namespace vantoro {

namespace {

// The wire model's domain form, or the call's failure as it came.
template<typename Wire>
QCoro::Task<Result<decltype(std::declval<Wire>().toDomain())>> toDomain(QCoro::Task<Result<Wire>> call)
{
    const Result<Wire> reply = co_await std::move(call);
    if (const Error* error = reply.error())
        co_return *error;
    co_return Ok{reply.value().toDomain()};
}

} // namespace

ResumeAnalysisRepositoryImpl::ResumeAnalysisRepositoryImpl(ResumeAnalysisApi& api)
    : m_api(api)
{
}

QCoro::Task<Result<ResumeAnalysisConfig>> ResumeAnalysisRepositoryImpl::getConfig()
{
    return toDomain(m_api.getConfig());
}

QCoro::Task<Result<ResumeAnalysisAttemptList>>
ResumeAnalysisRepositoryImpl::listAttempts(qint64 page, std::optional<qint64> resumeId)
{
    return toDomain(m_api.listAttempts(page, resumeId));
}

QCoro::Task<Result<ResumeAnalysisAttemptDetail>> ResumeAnalysisRepositoryImpl::getAttempt(qint64 attemptId)
{
    return toDomain(m_api.getAttempt(attemptId));
}

QCoro::Task<Result<ResumeAnalysisCreateResult>>
ResumeAnalysisRepositoryImpl::createAnalysis(QString requestId, qint64 resumeId, QString tier)
{
    return toDomain(m_api.createAnalysis(std::move(requestId), resumeId, std::move(tier)));
}

} // namespace vantoro
