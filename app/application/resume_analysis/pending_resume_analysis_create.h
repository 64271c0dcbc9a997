#pragma once

#include "domain/models/resume_analysis/resume_analysis_display_tier.h"
#include "domain/models/resume_analysis/resume_analysis_pending_create_record.h"
#include "utils/result.h"

#include <QString>

#include <set>

namespace vantoro {

// An analysis start whose outcome is still open, as the workspace holds it; the stored record
// with its tier read back as the tier the user picked.
struct PendingResumeAnalysisCreate {
    qint64 resumeId = 0;
    QString requestId{};
    ResumeAnalysisDisplayTier displayTier = ResumeAnalysisDisplayTier::standard;
    QString backendTierId{};
    std::set<qint64> baselineAttemptIds{};

    // "Unknown resume analysis display tier" unless the name is one of ours exactly.
    [[nodiscard]] static Result<PendingResumeAnalysisCreate>
    fromRecord(const ResumeAnalysisPendingCreateRecord& record);
    [[nodiscard]] ResumeAnalysisPendingCreateRecord toRecord() const;

    friend bool operator==(const PendingResumeAnalysisCreate&, const PendingResumeAnalysisCreate&) = default;
};

} // namespace vantoro
