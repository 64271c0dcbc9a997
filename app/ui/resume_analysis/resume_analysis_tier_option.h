#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"
#include "domain/models/resume_analysis/resume_analysis_display_tier.h"

#include <QList>

#include <chrono>

namespace vantoro {

// A depth the user can pick, backed by a tier the service offers.
struct ResumeAnalysisTierOption {
    ResumeAnalysisDisplayTier displayTier = ResumeAnalysisDisplayTier::standard;
    ResumeAnalysisTier tier{};
    std::chrono::seconds expectedDuration{0};

    friend bool operator==(const ResumeAnalysisTierOption&, const ResumeAnalysisTierOption&) = default;
};

// Standard, deep, precision, each only when the service lists its tier; tiers the app does
// not know are left out.
[[nodiscard]] QList<ResumeAnalysisTierOption> resumeAnalysisTierOptions(const ResumeAnalysisConfig& config);

} // namespace vantoro
