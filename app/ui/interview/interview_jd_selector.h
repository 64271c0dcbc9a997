#pragma once

#include "domain/models/interview/interview_jd_attachment.h"
#include "domain/models/jd_analysis/jd_analysis_attempt_list.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

namespace vantoro {

// One row of the job-description picker.
struct InterviewJdSelectorRow {
    // What choosing the row attaches.
    InterviewJdAttachment attachment;
    // The current attachment, which no finished analysis on the list holds any more.
    bool missingFromList = false;
    bool selected = false;

    friend bool operator==(const InterviewJdSelectorRow&, const InterviewJdSelectorRow&) = default;
};

// Reads one page (from 1) of the user's analyses.
using JdAnalysisPageReader = std::function<QCoro::Task<Result<JdAnalysisAttemptList>>(int page)>;

// Every page of the user's analyses, one request at a time in page order; the first failing
// page fails the whole list.
[[nodiscard]] QCoro::Task<Result<JdAnalysisAttemptList>> loadAllJdAnalysisAttempts(JdAnalysisPageReader readPage);

// The finished analyses in list order, after the current attachment when none of them holds it.
[[nodiscard]] QList<InterviewJdSelectorRow>
interviewJdSelectorRows(const QList<JdAnalysisAttemptSummary>& attempts,
                        const std::optional<InterviewJdAttachment>& current);

} // namespace vantoro
