#include "application/resume_analysis/resume_analysis_attempt_walk.h"

#include "data/repositories/attempt_page_walk.h"
#include "data/repositories/resume_analysis/resume_analysis_repository.h"

namespace vantoro {

QCoro::Task<std::optional<Result<QList<ResumeAnalysisAttemptSummary>>>>
walkResumeAnalysisAttempts(ResumeAnalysisRepository& repository, std::optional<qint64> resumeId,
                           std::function<bool()> stillWanted)
{
    auto fetchPage = [&repository, resumeId](qint64 page) { return repository.listAttempts(page, resumeId); };
    const std::optional<Result<ResumeAnalysisAttemptList>> walked
        = co_await walkAttemptPages<ResumeAnalysisAttemptList>(std::move(fetchPage), WalkedPageCount::latestPage,
                                                               std::move(stillWanted));
    if (!walked)
        co_return std::nullopt;
    if (const Error* error = walked->error())
        co_return Result<QList<ResumeAnalysisAttemptSummary>>(*error);
    co_return Result<QList<ResumeAnalysisAttemptSummary>>(Ok{walked->value().attempts});
}

} // namespace vantoro
