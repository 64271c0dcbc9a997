#pragma once

#include "utils/exception.h"

#include <QString>

namespace vantoro {

// What the user reads about a desktop capture failure: a capture source's own message, or a
// generic sentence around anything else.
[[nodiscard]] QString describeDesktopAudioFailure(const Failure& failure);

} // namespace vantoro
