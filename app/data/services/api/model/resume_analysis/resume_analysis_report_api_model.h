#pragma once

#include "data/services/api/model/resume_analysis/resume_analysis_report_item_api_model.h"

#include <optional>

namespace vantoro {

// A finished analysis's report on the wire. Its two single parts must be objects; its lists
// keep only the objects among their elements.
struct ResumeAnalysisReportApiModel {
    ResumeAnalysisHeroApiModel hero{};
    QList<ResumeAnalysisRealityCheckItemApiModel> realityCheck{};
    QList<ResumeAnalysisProbeMapItemApiModel> probeMap{};
    QList<ResumeAnalysisStrongCardApiModel> strongCards{};
    QList<ResumeAnalysisConsistencyFlagApiModel> consistencyFlags{};
    QList<ResumeAnalysisLimitApiModel> limits{};
    ResumeAnalysisNextStepApiModel nextStep{};

    [[nodiscard]] static Result<ResumeAnalysisReportApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] ResumeAnalysisReport toDomain() const;

    friend bool operator==(const ResumeAnalysisReportApiModel&, const ResumeAnalysisReportApiModel&) = default;
};

// The report of an attempt's "report" member, or nothing when it is no object or cannot be
// read: an unreadable report never fails its attempt.
[[nodiscard]] std::optional<ResumeAnalysisReportApiModel> resumeAnalysisReportFromJson(const Json& value);

[[nodiscard]] size_t qHash(const ResumeAnalysisReportApiModel& report, size_t seed = 0) noexcept;

} // namespace vantoro
