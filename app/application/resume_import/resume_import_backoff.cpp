#include "application/resume_import/resume_import_backoff.h"

#include <algorithm>

namespace vantoro {

std::chrono::milliseconds ResumeImportBackoff::delay(std::chrono::milliseconds base) const
{
    // Capped before shifting, so a long run of failures cannot overflow the shift.
    const int failures = std::min(m_failuresInARow, 16);
    if (failures <= 1)
        return std::min(base, kMaxDelay);
    return std::min(std::chrono::milliseconds(base.count() << (failures - 1)), kMaxDelay);
}

} // namespace vantoro
