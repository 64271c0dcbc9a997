#pragma once

#include "data/services/api/model/resume_analysis/resume_analysis_report_api_model.h"
#include "domain/models/resume_analysis/resume_analysis.h"

#include <optional>

namespace vantoro {

// One attempt with its report once it has one.
struct ResumeAnalysisAttemptDetailApiModel {
    qint64 attemptId = 0;
    ResumeAnalysisAttemptStatus status = ResumeAnalysisAttemptStatus::queued;
    std::optional<QString> tierId{};
    std::optional<qint64> resumeId{};
    bool isStale = false; // the resume changed after this analysis
    // Empty for a missing, null or non-object member and also for a report that failed to read, so
    // even a succeeded attempt can lack one.
    std::optional<ResumeAnalysisReportApiModel> report{};
    std::optional<QString> errorCode{};
    std::optional<QString> errorMessage{};

    [[nodiscard]] static Result<ResumeAnalysisAttemptDetailApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] ResumeAnalysisAttemptDetail toDomain() const;

    friend bool operator==(const ResumeAnalysisAttemptDetailApiModel&, const ResumeAnalysisAttemptDetailApiModel&)
        = default;
};

[[nodiscard]] size_t qHash(const ResumeAnalysisAttemptDetailApiModel& detail, size_t seed = 0) noexcept;

} // namespace vantoro
