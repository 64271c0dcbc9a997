/*
 * Writes a failed import step to the channel the import code shares, joining the given message and
 * the failure's category, at debug level when asked and as a warning for any other level.
 */
#include "application/resume_import/resume_import_log.h"

#include "application/resume_import/resume_import_failure_category.h"
#include "utils/logging.h"

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcResumeImportCoordinator, "ResumeImportCoordinator")

void logResumeImportFailure(const QString& message, const Failure& failure, QtMsgType level)
{
    const QString line = message + u"; failure="_qs + resumeImportSafeFailureCategory(failure);
    if (level == QtDebugMsg)
        qCDebug(lcResumeImportCoordinator).noquote() << line;
    else
        qCWarning(lcResumeImportCoordinator).noquote() << line;
}

} // namespace vantoro
