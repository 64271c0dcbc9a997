#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

namespace vantoro {

class ResumeAnalysisRepository;

// Reads the attempt list page by page, as the pages' own count says (at least one page), and
// stops early at an empty page or after `kMaxResumeAnalysisPages`, so a service that keeps
// promising pages cannot keep the app walking. Attempts repeated across pages count once.
// `stillWanted` is asked after each page; once it says no, nothing more is fetched and the
// walk yields nothing. A failed page yields its failure.
inline constexpr qint64 kMaxResumeAnalysisPages = 100;

[[nodiscard]] QCoro::Task<std::optional<Result<QList<ResumeAnalysisAttemptSummary>>>>
walkResumeAnalysisAttempts(ResumeAnalysisRepository& repository, std::optional<qint64> resumeId,
                           std::function<bool()> stillWanted);

} // namespace vantoro
