#pragma once

#include "utils/result.h"

#include <QObject>

#include <optional>

namespace vantoro {

inline namespace resume_analysis_issue_enums {
Q_NAMESPACE

// The problems the analysis workspace can show; analytics report the name.
enum class ResumeAnalysisIssueKind {
    invalidResumeId,
    saveFailed,
    configLoadFailed,
    attemptsLoadFailed,
    attemptLoadFailed,
    attemptResumeMismatch,
    createFailed,
    pollingInterrupted,
    pollingTimedOut,
};
Q_ENUM_NS(ResumeAnalysisIssueKind)
} // namespace resume_analysis_issue_enums

// A problem with the failure exactly as the failing call reported it, and the service's
// business code when an analyze call was refused with one.
struct ResumeAnalysisIssue {
    ResumeAnalysisIssueKind kind = ResumeAnalysisIssueKind::createFailed;
    Failure error{};
    std::optional<qint64> businessCode{};
};

} // namespace vantoro
