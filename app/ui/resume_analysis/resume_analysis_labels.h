#pragma once

#include "application/resume_analysis/resume_analysis_resume_status.h"

#include <QString>

namespace vantoro {

// What a resume's analysis status reads as, and what opening it does, in the active language.
[[nodiscard]] QString resumeAnalysisStatusLabel(ResumeAnalysisResumeStatus status);
[[nodiscard]] QString resumeAnalysisActionLabel(ResumeAnalysisResumeStatus status);

} // namespace vantoro
