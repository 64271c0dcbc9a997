#pragma once

#include "utils/exception.h"

#include <QLoggingCategory>
#include <QString>

namespace vantoro {

// The one log channel of resume imports, whichever part of them writes.
Q_DECLARE_LOGGING_CATEGORY(lcResumeImportCoordinator)

// A fixed message and the failure's category; never the failure's text.
void logResumeImportFailure(const QString& message, const Failure& failure, QtMsgType level = QtWarningMsg);

} // namespace vantoro
