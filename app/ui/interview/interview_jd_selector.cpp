#include "ui/interview/interview_jd_selector.h"

namespace vantoro {

QCoro::Task<Result<JdAnalysisAttemptList>> loadAllJdAnalysisAttempts(JdAnalysisPageReader readPage)
{
    Result<JdAnalysisAttemptList> first = co_await readPage(1);
    if (first.error() || first.value().totalPages <= 1)
        co_return first;
    JdAnalysisAttemptList all = first.value();
    for (qint64 page = 2; page <= all.totalPages; ++page) {
        const Result<JdAnalysisAttemptList> next = co_await readPage(static_cast<int>(page));
        if (next.error())
            co_return Error{next.failure()};
        all.attempts += next.value().attempts;
    }
    co_return Ok{std::move(all)};
}

QList<InterviewJdSelectorRow> interviewJdSelectorRows(const QList<JdAnalysisAttemptSummary>& attempts,
                                                      const std::optional<InterviewJdAttachment>& current)
{
    QList<InterviewJdSelectorRow> rows;
    bool currentListed = false;
    for (const JdAnalysisAttemptSummary& attempt : attempts) {
        if (attempt.status != JdAnalysisAttemptStatus::succeeded)
            continue;
        const bool selected = current && current->attemptId == attempt.attemptId;
        currentListed = currentListed || selected;
        rows.append({.attachment = {.attemptId = attempt.attemptId, .title = attempt.title}, .selected = selected});
    }
    if (current && !currentListed)
        rows.prepend({.attachment = *current, .missingFromList = true, .selected = true});
    return rows;
}

} // namespace vantoro
