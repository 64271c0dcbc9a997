/*
 * Converts an open start between its stored form, where the tier is text, and its form in memory,
 * where the tier is an enum value. Both directions use the same `name()` text, so what `toRecord`
 * writes `fromRecord` reads back equal.
 */
#include "application/resume_analysis/pending_resume_analysis_create.h"

#include "utils/enum_text.h"
#include "utils/format_error.h"

namespace vantoro {

Result<PendingResumeAnalysisCreate>
PendingResumeAnalysisCreate::fromRecord(const ResumeAnalysisPendingCreateRecord& record)
{
    // A tier added to the enum must be added here too, or `toRecord` writes records that this loop
    // refuses.
    for (const auto tier :
         {ResumeAnalysisDisplayTier::standard, ResumeAnalysisDisplayTier::deep, ResumeAnalysisDisplayTier::precision}) {
        if (name(tier) == record.displayTier) {
            return Ok{PendingResumeAnalysisCreate{.resumeId = record.resumeId,
                                                  .requestId = record.requestId,
                                                  .displayTier = tier,
                                                  .backendTierId = record.backendTierId,
                                                  .baselineAttemptIds = record.baselineAttemptIds}};
        }
    }
    return formatError(u"Unknown resume analysis display tier"_qs);
}

ResumeAnalysisPendingCreateRecord PendingResumeAnalysisCreate::toRecord() const
{
    return {.resumeId = resumeId,
            .requestId = requestId,
            .displayTier = name(displayTier),
            .backendTierId = backendTierId,
            .baselineAttemptIds = baselineAttemptIds};
}

} // namespace vantoro
