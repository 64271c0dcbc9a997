#pragma once

#include "application/resume_analysis/resume_analysis_resume_status.h"
#include "domain/models/resume_analysis/resume_analysis_attempt_status.h"
#include "domain/models/resume_analysis/resume_analysis_display_tier.h"
#include "domain/models/resume_analysis/resume_analysis_issue.h"

#include <QColor>
#include <QString>

#include <chrono>
#include <optional>

namespace vantoro {

// What a problem of the analysis tab is called, and what to do about it.
struct ResumeAnalysisIssueCopy {
    QString title{};
    QString description{};

    friend bool operator==(const ResumeAnalysisIssueCopy&, const ResumeAnalysisIssueCopy&) = default;
};

// No issue reads as the general failure.
[[nodiscard]] ResumeAnalysisIssueCopy resumeAnalysisIssueCopy(std::optional<ResumeAnalysisIssueKind> kind);

[[nodiscard]] QString resumeAnalysisTierName(ResumeAnalysisDisplayTier tier);
[[nodiscard]] QString resumeAnalysisTierDescription(ResumeAnalysisDisplayTier tier);

// "About 3 min" for whole minutes, "About 90 sec" otherwise.
[[nodiscard]] QString resumeAnalysisDurationLabel(std::chrono::seconds duration);
// "01:15", or "1:02:05" from an hour on; a negative time reads as zero.
[[nodiscard]] QString resumeAnalysisElapsedText(std::chrono::milliseconds elapsed);

// An attempt's status as the history rows show it, with its dot.
struct ResumeAnalysisAttemptStatusLook {
    QString label{};
    QColor dot{};
};
[[nodiscard]] ResumeAnalysisAttemptStatusLook resumeAnalysisAttemptStatusLook(ResumeAnalysisAttemptStatus status);

// The history's time of an attempt, in local time; empty when the service sent none.
[[nodiscard]] QString resumeAnalysisCreatedAtText(qint64 createdAtMs);

// The four looks of a resume's status cue in the list.
enum class ResumeAnalysisStatusLook { live, success, warning, neutral };
[[nodiscard]] ResumeAnalysisStatusLook resumeAnalysisStatusLook(ResumeAnalysisResumeStatus status, bool preparing);
[[nodiscard]] QColor resumeAnalysisStatusLookColor(ResumeAnalysisStatusLook look);

} // namespace vantoro
