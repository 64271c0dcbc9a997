#pragma once

#include "domain/models/jd_analysis/jd_analysis_attempt_status.h"
#include "ui/core/ui/components/app_badge_tone.h"

#include <QString>

namespace vantoro {

// The word every job-description screen shows for a status, in the active language.
[[nodiscard]] QString jdAnalysisStatusLabel(JdAnalysisAttemptStatus status);
// The badge tone of a status: queued warning, running live, succeeded success, failed danger,
// abandoned neutral.
[[nodiscard]] AppBadgeTone::Value jdAnalysisStatusTone(JdAnalysisAttemptStatus status);

} // namespace vantoro
