#pragma once

#include <QObject>

namespace vantoro {

inline namespace resume_analysis_resume_status_enums {
Q_NAMESPACE

// Where a resume's analyses stand, as the resume list shows it.
enum class ResumeAnalysisResumeStatus {
    running,
    updating,
    ready,
    readyUpdateFailed,
    failed,
    none,
    unavailable,
};
Q_ENUM_NS(ResumeAnalysisResumeStatus)
} // namespace resume_analysis_resume_status_enums

} // namespace vantoro
