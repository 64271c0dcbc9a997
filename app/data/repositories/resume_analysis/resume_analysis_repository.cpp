/*
 * Fetches resume analyses through the API and converts each answer with one shared coroutine.
 * Walking the full list is written once in the base class over `listAttempts`, and it separates
 * three endings: a list, a failure, and a walk that was called off.
 */
#include "data/repositories/resume_analysis/resume_analysis_repository.h"

#include "data/repositories/attempt_page_walk.h"
#include "data/services/api/resume_analysis_api_service.h"

namespace vantoro {

namespace {

// The wire model's domain form, or the call's failure as it came.
template<typename Wire>
QCoro::Task<Result<decltype(std::declval<Wire>().toDomain())>> toDomain(QCoro::Task<Result<Wire>> call)
{
    // The task is a by-value parameter, so this coroutine keeps it alive until the answer is in.
    const Result<Wire> reply = co_await std::move(call);
    if (const Error* error = reply.error())
        co_return *error;
    co_return Ok{reply.value().toDomain()};
}

} // namespace

QCoro::Task<std::optional<Result<QList<ResumeAnalysisAttemptSummary>>>>
ResumeAnalysisRepository::listAllAttempts(std::optional<qint64> resumeId, std::function<bool()> stillWanted)
{
    // The resume id is captured by value, so every page is fetched with the same filter.
    auto fetchPage = [this, resumeId](qint64 page) { return listAttempts(page, resumeId); };
    const std::optional<Result<ResumeAnalysisAttemptList>> walked
        = co_await walkAttemptPages<ResumeAnalysisAttemptList>(std::move(fetchPage), WalkedPageCount::latestPage,
                                                               std::move(stillWanted));
    // This has to come before the error check, because a walk called off holds no result to ask.
    if (!walked)
        co_return std::nullopt;
    if (const Error* error = walked->error())
        co_return Result<QList<ResumeAnalysisAttemptSummary>>(*error);
    // Only the attempts are passed on; the rest of the walked list is dropped. The result type is
    // spelled out because the method returns an optional around it.
    co_return Result<QList<ResumeAnalysisAttemptSummary>>(Ok{walked->value().attempts});
}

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
    // A refused creation comes back through the same path, with its error object copied as it is.
    return toDomain(m_api.createAnalysis(std::move(requestId), resumeId, std::move(tier)));
}

} // namespace vantoro
