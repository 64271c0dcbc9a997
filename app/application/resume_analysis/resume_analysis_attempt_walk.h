#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

namespace vantoro {

class ResumeAnalysisRepository;

// The repository's whole attempt list (`ResumeAnalysisRepository::listAllAttempts`), of one
// resume or of all of them; nothing once `stillWanted` says no.
[[nodiscard]] QCoro::Task<std::optional<Result<QList<ResumeAnalysisAttemptSummary>>>>
walkResumeAnalysisAttempts(ResumeAnalysisRepository& repository, std::optional<qint64> resumeId,
                           std::function<bool()> stillWanted);

} // namespace vantoro
