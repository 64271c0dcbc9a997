/*
 * Builds the follow policy from the constants: looks 1 s apart at first, 3 s apart from 30 s and 5
 * s apart from 120 s. `intervalAt` asks that same policy, so the two cannot drift apart.
 */
#include "application/resume_analysis/resume_analysis_polling_policy.h"

namespace vantoro {

AttemptFollowPolicy ResumeAnalysisPollingPolicy::followPolicy()
{
    return {.phases = {{std::chrono::milliseconds(0), kFastInterval},
                       {kFastPhaseEnd, kMediumInterval},
                       {kSlowPhaseStart, kSlowInterval}},
            .maxFailuresInARow = kMaxConsecutiveFailures,
            .timeLimit = kMaxFollow,
            .limitRule = AttemptFollowLimit::look,
            // A clock set back counts as no time.
            .countsWallTime = true};
}

std::chrono::milliseconds ResumeAnalysisPollingPolicy::intervalAt(std::chrono::milliseconds elapsed)
{
    return followPolicy().intervalAt(elapsed, 0);
}

} // namespace vantoro
