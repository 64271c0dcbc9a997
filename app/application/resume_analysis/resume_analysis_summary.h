#pragma once

#include "application/resume_analysis/resume_analysis_resume_status.h"
#include "domain/models/resume_analysis/resume_analysis.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantoro {

// Where one resume's analyses stand: the status and the newest attempt of each kind behind it.
struct ResumeAnalysisResumeSummary {
    Q_GADGET
    QML_VALUE_TYPE(resumeAnalysisResumeSummary)
    Q_PROPERTY(vantoro::ResumeAnalysisResumeStatus status MEMBER status)
    // 0 where there is no such attempt.
    Q_PROPERTY(qint64 activeAttemptId READ activeAttemptId)
    Q_PROPERTY(qint64 latestSucceededAttemptId READ latestSucceededAttemptId)
    Q_PROPERTY(qint64 latestFailedAttemptId READ latestFailedAttemptId)

public:
    ResumeAnalysisResumeStatus status = ResumeAnalysisResumeStatus::none;
    std::optional<ResumeAnalysisAttemptSummary> activeAttempt{};
    std::optional<ResumeAnalysisAttemptSummary> latestSucceededAttempt{};
    std::optional<ResumeAnalysisAttemptSummary> latestFailedAttempt{};

    [[nodiscard]] qint64 activeAttemptId() const { return activeAttempt ? activeAttempt->attemptId : 0; }
    [[nodiscard]] qint64 latestSucceededAttemptId() const
    {
        return latestSucceededAttempt ? latestSucceededAttempt->attemptId : 0;
    }
    [[nodiscard]] qint64 latestFailedAttemptId() const
    {
        return latestFailedAttempt ? latestFailedAttempt->attemptId : 0;
    }

    [[nodiscard]] static ResumeAnalysisResumeSummary none() { return {}; }
    [[nodiscard]] static ResumeAnalysisResumeSummary unavailable()
    {
        ResumeAnalysisResumeSummary summary;
        summary.status = ResumeAnalysisResumeStatus::unavailable;
        return summary;
    }

    friend bool operator==(const ResumeAnalysisResumeSummary&, const ResumeAnalysisResumeSummary&) = default;
};

// Newest first: the later `createdAt`, then the larger attempt id.
[[nodiscard]] bool resumeAnalysisNewestFirst(const ResumeAnalysisAttemptSummary& a,
                                             const ResumeAnalysisAttemptSummary& b);

// Takes one resume's attempts in any order. A failure older than the report in hand does not
// make it look failed; `unavailable` is never derived here.
[[nodiscard]] ResumeAnalysisResumeSummary summarizeResumeAnalysis(const QList<ResumeAnalysisAttemptSummary>& attempts);

} // namespace vantoro
