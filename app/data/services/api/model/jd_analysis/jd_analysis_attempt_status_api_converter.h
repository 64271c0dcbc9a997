#pragma once

#include "domain/models/jd_analysis/jd_analysis_attempt_status.h"
#include "utils/result.h"

#include <QString>

namespace vantoro {

// A status's wire word is its name, compared exactly.
struct JdAnalysisAttemptStatusApiConverter {
    // Any other word, other letter case included, is an invalid-argument failure.
    [[nodiscard]] static Result<JdAnalysisAttemptStatus> fromJson(const QString& wire);
    [[nodiscard]] static QString toJson(JdAnalysisAttemptStatus status);
};

} // namespace vantoro
