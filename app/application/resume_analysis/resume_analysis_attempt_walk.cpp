/*
 * Passes the call straight to the repository without a coroutine of its own, so the caller awaits
 * the repository's task and `stillWanted` moves into it.
 */
#include "application/resume_analysis/resume_analysis_attempt_walk.h"

#include "data/repositories/resume_analysis/resume_analysis_repository.h"

namespace vantoro {

QCoro::Task<std::optional<Result<QList<ResumeAnalysisAttemptSummary>>>>
walkResumeAnalysisAttempts(ResumeAnalysisRepository& repository, std::optional<qint64> resumeId,
                           std::function<bool()> stillWanted)
{
    return repository.listAllAttempts(resumeId, std::move(stillWanted));
}

} // namespace vantoro
