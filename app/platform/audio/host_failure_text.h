#pragma once

#include "utils/exception.h"

#include <QString>

namespace vantoro {

// What the user is shown of a failed host call: the host's own words when it gave any, else a
// sentence saying what to do (the failure itself goes to the log).
[[nodiscard]] QString hostFailureText(const Failure& failure);

} // namespace vantoro
