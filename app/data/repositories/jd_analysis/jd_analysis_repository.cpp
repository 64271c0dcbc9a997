/*
 * Turns the job-description analysis service's answers into the app's own values. A call goes
 * straight to the API, and its answer passes through one shared helper that either converts the
 * value or hands the error on. The full list is built in the base class on top of the single-page
 * call, so it works with whichever implementation supplies that call.
 */
#include "data/repositories/jd_analysis/jd_analysis_repository.h"

#include "data/repositories/attempt_page_walk.h"
#include "data/services/api/jd_analysis_api_service.h"

namespace vantoro {

namespace {

// `Ok` with the domain form of a wire answer, or its failure unchanged.
template<typename Wire>
auto toDomainResult(const Result<Wire>& wire) -> Result<decltype(wire.value().toDomain())>
{
    // The error is tested first because the value is only there to convert when the call
    // succeeded.
    if (const Error* error = wire.error())
        return *error;
    return Ok{wire.value().toDomain()};
}

} // namespace

QCoro::Task<Result<JdAnalysisAttemptList>> JdAnalysisRepository::listAllAttempts()
{
    // The walk counts pages in 64 bits while `listAttempts` takes an `int`, hence the cast.
    auto fetchPage = [this](qint64 page) { return listAttempts(static_cast<int>(page)); };
    std::optional<Result<JdAnalysisAttemptList>> walked
        = co_await walkAttemptPages<JdAnalysisAttemptList>(std::move(fetchPage), WalkedPageCount::firstPage);
    // The walk gets no stop test here, and the dereference relies on it then ending with a list or
    // a failure.
    co_return std::move(*walked);
}

JdAnalysisRepositoryImpl::JdAnalysisRepositoryImpl(JdAnalysisApi& api)
    : m_api(api)
{
}

// Each call touches nothing of the repository once it waits: the API outlives it, and the
// mapping needs only the answer.
QCoro::Task<Result<JdAnalysisConfig>> JdAnalysisRepositoryImpl::getConfig()
{
    co_return toDomainResult(co_await m_api.getConfig());
}

QCoro::Task<Result<JdAnalysisAttemptList>> JdAnalysisRepositoryImpl::listAttempts(int page)
{
    co_return toDomainResult(co_await m_api.listAttempts(page));
}

QCoro::Task<Result<JdAnalysisAttemptDetail>> JdAnalysisRepositoryImpl::getAttempt(qint64 attemptId)
{
    co_return toDomainResult(co_await m_api.getAttempt(attemptId));
}

QCoro::Task<Result<JdAnalysisCreateResult>> JdAnalysisRepositoryImpl::createAnalysis(QStringList imageKeys,
                                                                                     QString jdText, QString requestId,
                                                                                     std::optional<QString> tierId)
{
    co_return toDomainResult(co_await m_api.createAnalysis(std::move(imageKeys), std::move(jdText),
                                                           std::move(requestId), std::move(tierId)));
}

QCoro::Task<Result<QString>>
JdAnalysisRepositoryImpl::uploadImage(JdAnalysisImageUploadInput input,
                                      std::shared_ptr<JdAnalysisUploadCancellation> cancellation)
{
    // An upload's answer is a plain string with no domain form, so the API's own task is returned
    // without mapping or waiting.
    return m_api.uploadImage(std::move(input), std::move(cancellation));
}

} // namespace vantoro
