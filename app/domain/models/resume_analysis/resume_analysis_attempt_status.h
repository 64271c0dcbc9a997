#pragma once

#include <QHashFunctions>
#include <QObject>

namespace vantoro {

inline namespace resume_analysis_attempt_status_enums {
Q_NAMESPACE

// The state of one resume analysis. Code that groups statuses relies on this order: the first
// two are active, the rest terminal.
enum class ResumeAnalysisAttemptStatus {
    queued,
    running,
    succeeded,
    failed,
    abandoned,
};
Q_ENUM_NS(ResumeAnalysisAttemptStatus)
} // namespace resume_analysis_attempt_status_enums

// Queued or running: the service is still working on it.
[[nodiscard]] constexpr bool isActive(ResumeAnalysisAttemptStatus status) noexcept
{
    return status == ResumeAnalysisAttemptStatus::queued || status == ResumeAnalysisAttemptStatus::running;
}

[[nodiscard]] inline size_t qHash(ResumeAnalysisAttemptStatus status, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(status), seed);
}

} // namespace vantoro
