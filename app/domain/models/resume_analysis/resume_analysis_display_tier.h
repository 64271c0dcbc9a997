#pragma once

#include <QObject>

namespace vantoro {

inline namespace resume_analysis_display_tier_enums {
Q_NAMESPACE

// The depth the user picks; its name is what a pending start stores and analytics report.
enum class ResumeAnalysisDisplayTier {
    standard,
    deep,
    precision,
};
Q_ENUM_NS(ResumeAnalysisDisplayTier)
} // namespace resume_analysis_display_tier_enums

} // namespace vantoro
