#pragma once

#include "utils/exception.h"

#include <QString>

namespace vantoro {

// What the user reads about a desktop capture failure: a capture source's or the host's own
// message, or a sentence saying what to do (the failure's text form goes to the log).
[[nodiscard]] QString describeDesktopAudioFailure(const Failure& failure);

} // namespace vantoro
