/*
 * Collects a paged attempt list into one list without duplicates, fetching one page at a time.
 * After each fetch it first asks whether the caller still wants the result, then looks at the
 * error, so an abandoned walk yields nothing even if its last page failed.
 */
#include "resume_analysis_attempt_walk.h"

#include "data/repositories/resume_analysis/resume_analysis_repository.h"

#include <QSet>

#include <algorithm>

namespace vantoro {

QCoro::Task<std::optional<Result<QList<ResumeAnalysisAttemptSummary>>>>
walkResumeAnalysisAttempts(ResumeAnalysisRepository& repository, std::optional<qint64> resumeId,
                           std::function<bool()> stillWanted)
{
    QList<ResumeAnalysisAttemptSummary> collected;
    QSet<qint64> seen;
    qint64 pageCount = 1;
    for (qint64 page = 1; page <= pageCount && page <= kMaxResumeAnalysisPages; ++page) {
        const Result<ResumeAnalysisAttemptList> listed = co_await repository.listAttempts(page, resumeId);
        if (!stillWanted())
            co_return std::nullopt;
        if (const Error* error = listed.error())
            co_return Result<QList<ResumeAnalysisAttemptSummary>>(*error);
        const ResumeAnalysisAttemptList& list = listed.value();
        for (const ResumeAnalysisAttemptSummary& attempt : list.attempts) {
            // The first copy of an attempt wins and keeps its place, for instance when a new
            // attempt pushes an older one onto the next page between two fetches.
            if (!seen.contains(attempt.attemptId)) {
                seen.insert(attempt.attemptId);
                collected.append(attempt);
            }
        }
        if (list.attempts.isEmpty())
            break;
        // Taken anew from each page, so the end can move during the walk: if page 1 reports 3
        // pages and page 2 reports 2, the walk ends after page 2.
        pageCount = std::max<qint64>(list.totalPages, 1);
    }
    co_return Result<QList<ResumeAnalysisAttemptSummary>>(Ok{collected});
}

} // namespace vantoro
