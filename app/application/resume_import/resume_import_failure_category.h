#pragma once

#include "utils/exception.h"

#include <QString>

namespace vantoro {

// What a log line may say of a failure: its kind, never its text, address or data.
[[nodiscard]] QString resumeImportSafeFailureCategory(const Failure& failure);

} // namespace vantoro
