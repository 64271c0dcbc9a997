#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"
#include "resume_analysis_resume_status.h"

#include <QList>

#include <optional>

namespace vantoro {

// Where one resume's analyses stand: the status and the newest attempt of each kind behind it.
struct ResumeAnalysisResumeSummary {
    ResumeAnalysisResumeStatus status = ResumeAnalysisResumeStatus::none;
    std::optional<ResumeAnalysisAttemptSummary> activeAttempt{};
    std::optional<ResumeAnalysisAttemptSummary> latestSucceededAttempt{};
    std::optional<ResumeAnalysisAttemptSummary> latestFailedAttempt{};

    [[nodiscard]] static ResumeAnalysisResumeSummary none() { return {}; }
    [[nodiscard]] static ResumeAnalysisResumeSummary unavailable()
    {
        return {.status = ResumeAnalysisResumeStatus::unavailable};
    }
};

// Newest first: the later `createdAt`, then the larger attempt id.
[[nodiscard]] bool resumeAnalysisNewestFirst(const ResumeAnalysisAttemptSummary& a,
                                             const ResumeAnalysisAttemptSummary& b);

// Takes one resume's attempts in any order. A failure older than the report in hand does not
// make it look failed; `unavailable` is never derived here.
[[nodiscard]] ResumeAnalysisResumeSummary summarizeResumeAnalysis(const QList<ResumeAnalysisAttemptSummary>& attempts);

} // namespace vantoro
