#include "application/resume_import/resume_import_backoff.h"

namespace vantoro {

AttemptFollowPolicy ResumeImportBackoff::pace(std::chrono::milliseconds base)
{
    // Doubled from the second failure in a row; fifteen doublings reach the cap from any base of 1 ms up.
    return {.phases = {{std::chrono::milliseconds(0), base}},
            .failuresAtPlainPace = 1,
            .maxDoublings = 15,
            .maxInterval = kMaxDelay};
}

std::chrono::milliseconds ResumeImportBackoff::delay(std::chrono::milliseconds base) const
{
    return pace(base).intervalAt(std::chrono::milliseconds(0), m_failuresInARow);
}

} // namespace vantoro
