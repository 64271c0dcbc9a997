/*
 * Maps attempt statuses to their wire words and back, with both directions resting on name().
 */
#include "data/services/api/model/jd_analysis/jd_analysis_attempt_status_api_converter.h"

#include "utils/enum_text.h"
#include "utils/invalid_argument_exception.h"

#include <array>

namespace vantoro {

namespace {

// fromJson recognises just the statuses listed here, so a new one must be added or its word is
// refused.
constexpr std::array kStatuses{
    JdAnalysisAttemptStatus::queued, JdAnalysisAttemptStatus::running,   JdAnalysisAttemptStatus::succeeded,
    JdAnalysisAttemptStatus::failed, JdAnalysisAttemptStatus::abandoned,
};

} // namespace

Result<JdAnalysisAttemptStatus> JdAnalysisAttemptStatusApiConverter::fromJson(const QString& wire)
{
    // Comparing against toJson means a renamed status changes reading and writing together.
    for (const JdAnalysisAttemptStatus status : kStatuses) {
        if (wire == toJson(status))
            return Ok{status};
    }
    return Error{
        makeFailure<InvalidArgumentException>(u"value"_qs, u"Unsupported JD analysis attempt status"_qs, wire)};
}

QString JdAnalysisAttemptStatusApiConverter::toJson(JdAnalysisAttemptStatus status)
{
    return name(status);
}

} // namespace vantoro
