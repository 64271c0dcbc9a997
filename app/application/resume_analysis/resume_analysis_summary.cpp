/*
 * Reduces one resume's attempts to three slots and a status. A single pass puts each attempt into
 * the active, succeeded or failed slot, where the newest stays; the status is then read from which
 * slots are filled. The ordering that picks the newest also decides whether a failure came after
 * the last success. An empty list fills no slot and leaves the default status, `none`.
 */
#include "application/resume_analysis/resume_analysis_summary.h"

namespace vantoro {

bool resumeAnalysisNewestFirst(const ResumeAnalysisAttemptSummary& a, const ResumeAnalysisAttemptSummary& b)
{
    if (a.createdAt != b.createdAt)
        return a.createdAt > b.createdAt;
    // Ids break ties, so attempts created at the same moment still have a fixed order; an attempt
    // never comes before itself.
    return a.attemptId > b.attemptId;
}

ResumeAnalysisResumeSummary summarizeResumeAnalysis(const QList<ResumeAnalysisAttemptSummary>& attempts)
{
    ResumeAnalysisResumeSummary summary;
    // The newest of each kind without sorting: one pass, whatever the order received.
    const auto keepNewest
        = [](std::optional<ResumeAnalysisAttemptSummary>& slot, const ResumeAnalysisAttemptSummary& attempt) {
              if (!slot || resumeAnalysisNewestFirst(attempt, *slot))
                  slot = attempt;
          };
    for (const ResumeAnalysisAttemptSummary& attempt : attempts) {
        switch (attempt.status) {
        case ResumeAnalysisAttemptStatus::queued:
        case ResumeAnalysisAttemptStatus::running:
            keepNewest(summary.activeAttempt, attempt);
            break;
        case ResumeAnalysisAttemptStatus::succeeded:
            keepNewest(summary.latestSucceededAttempt, attempt);
            break;
        case ResumeAnalysisAttemptStatus::failed:
        case ResumeAnalysisAttemptStatus::abandoned:
            keepNewest(summary.latestFailedAttempt, attempt);
            break;
        }
    }

    // An active attempt decides the status even if a failure is newer than it.
    if (summary.activeAttempt) {
        summary.status = summary.latestSucceededAttempt ? ResumeAnalysisResumeStatus::updating
                                                        : ResumeAnalysisResumeStatus::running;
    } else if (summary.latestSucceededAttempt) {
        // With a success at 100, a failure at 90 gives `ready` and one at 110 gives
        // `readyUpdateFailed`.
        const bool failedSince = summary.latestFailedAttempt
            && resumeAnalysisNewestFirst(*summary.latestFailedAttempt, *summary.latestSucceededAttempt);
        summary.status
            = failedSince ? ResumeAnalysisResumeStatus::readyUpdateFailed : ResumeAnalysisResumeStatus::ready;
    } else if (summary.latestFailedAttempt) {
        summary.status = ResumeAnalysisResumeStatus::failed;
    }
    return summary;
}

} // namespace vantoro
