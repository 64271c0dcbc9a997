/*
 * Builds attempt summaries and details with fixed filler, so a test states only the id, status and
 * time it cares about.
 */
#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"

#include <optional>

namespace vantoro::test {

// Attempts as the service lists and details them, of resume `kResume` unless told otherwise.
inline constexpr qint64 kResume = 201;

inline ResumeAnalysisAttemptSummary analysisAttempt(qint64 id, ResumeAnalysisAttemptStatus status, qint64 createdAt,
                                                    qint64 resumeId = kResume)
{
    return {.attemptId = id,
            .status = status,
            .title = u"Attempt %1"_qs.arg(id),
            .resumeId = resumeId,
            .createdAt = createdAt};
}

// The resume id is optional here, unlike in the summary, so a detail without a resume can be made
// as well.
inline ResumeAnalysisAttemptDetail analysisDetail(qint64 id, ResumeAnalysisAttemptStatus status,
                                                  std::optional<qint64> resumeId = kResume)
{
    return {.attemptId = id, .status = status, .tierId = u"general"_qs, .resumeId = resumeId};
}

} // namespace vantoro::test
