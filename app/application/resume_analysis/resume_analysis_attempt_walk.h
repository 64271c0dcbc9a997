#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

namespace vantoro {

class ResumeAnalysisRepository;

// Reads the attempt list page by page (`walkAttemptPages`), as each page's own count says, so a
// later page may extend the walk. `stillWanted` is asked after each page; once it says no,
// nothing more is fetched and the walk yields nothing. A failed page yields its failure.
[[nodiscard]] QCoro::Task<std::optional<Result<QList<ResumeAnalysisAttemptSummary>>>>
walkResumeAnalysisAttempts(ResumeAnalysisRepository& repository, std::optional<qint64> resumeId,
                           std::function<bool()> stillWanted);

} // namespace vantoro
