#pragma once

#include "domain/models/resume_analysis/resume_analysis_attempt_status.h"
#include "domain/models/resume_analysis/resume_analysis_report.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantoro {

// A tier the service runs analyses on, by its id ("general", "good", "best", or one the app
// does not know and leaves aside).
struct ResumeAnalysisTier {
    QString id{};

    friend bool operator==(const ResumeAnalysisTier&, const ResumeAnalysisTier&) = default;
};

// The analysis options, in the service's order.
struct ResumeAnalysisConfig {
    QList<ResumeAnalysisTier> tiers{};

    friend bool operator==(const ResumeAnalysisConfig&, const ResumeAnalysisConfig&) = default;
};

// One attempt of a list page.
struct ResumeAnalysisAttemptSummary {
    qint64 attemptId = 0;
    ResumeAnalysisAttemptStatus status = ResumeAnalysisAttemptStatus::queued;
    QString title{};
    qint64 resumeId = 0;
    qint64 createdAt = 0; // milliseconds since 1970, 0 when the service sent none

    friend bool operator==(const ResumeAnalysisAttemptSummary&, const ResumeAnalysisAttemptSummary&) = default;
};

struct ResumeAnalysisAttemptList {
    QList<ResumeAnalysisAttemptSummary> attempts{};
    qint64 totalPages = 1; // as read; callers treat fewer than 1 as 1

    friend bool operator==(const ResumeAnalysisAttemptList&, const ResumeAnalysisAttemptList&) = default;
};

struct ResumeAnalysisAttemptDetail {
    qint64 attemptId = 0;
    ResumeAnalysisAttemptStatus status = ResumeAnalysisAttemptStatus::queued;
    std::optional<QString> tierId{};
    std::optional<qint64> resumeId{};
    bool isStale = false; // the resume changed after this analysis
    std::optional<ResumeAnalysisReport> report{};
    std::optional<QString> errorCode{};
    std::optional<QString> errorMessage{};

    friend bool operator==(const ResumeAnalysisAttemptDetail&, const ResumeAnalysisAttemptDetail&) = default;
};

// The attempt the analyze call made, or found again for the same request id.
struct ResumeAnalysisCreateResult {
    qint64 attemptId = 0;
    ResumeAnalysisAttemptStatus status = ResumeAnalysisAttemptStatus::queued;

    friend bool operator==(const ResumeAnalysisCreateResult&, const ResumeAnalysisCreateResult&) = default;
};

} // namespace vantoro
