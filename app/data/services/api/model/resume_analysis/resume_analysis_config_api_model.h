#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"
#include "utils/json.h"
#include "utils/result.h"

#include <QList>
#include <QString>

namespace vantoro {

// One analysis tier the service offers, such as "general", "good" or "best".
struct ResumeAnalysisTierApiModel {
    QString id{};
    QString label{}; // read, never shown

    [[nodiscard]] static Result<ResumeAnalysisTierApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ResumeAnalysisTierApiModel&, const ResumeAnalysisTierApiModel&) = default;
};

// The analysis options: the tiers in the service's order.
struct ResumeAnalysisConfigApiModel {
    QList<ResumeAnalysisTierApiModel> tiers{};

    [[nodiscard]] static Result<ResumeAnalysisConfigApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    // The tiers keep only their id.
    [[nodiscard]] ResumeAnalysisConfig toDomain() const;

    friend bool operator==(const ResumeAnalysisConfigApiModel&, const ResumeAnalysisConfigApiModel&) = default;
};

[[nodiscard]] size_t qHash(const ResumeAnalysisTierApiModel& tier, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ResumeAnalysisConfigApiModel& config, size_t seed = 0) noexcept;

} // namespace vantoro
