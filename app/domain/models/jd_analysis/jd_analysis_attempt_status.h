#pragma once

#include <QHashFunctions>
#include <QObject>

namespace vantoro {

inline namespace jd_analysis_attempt_status_enums {
Q_NAMESPACE

// The state of one job-description analysis; the order is the wire's and code depends on it.
enum class JdAnalysisAttemptStatus {
    queued,
    running,
    succeeded,
    failed,
    abandoned,
};
Q_ENUM_NS(JdAnalysisAttemptStatus)
} // namespace jd_analysis_attempt_status_enums

[[nodiscard]] inline size_t qHash(JdAnalysisAttemptStatus status, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(status), seed);
}

} // namespace vantoro
