#pragma once

#include "domain/models/interview/resume.h"

namespace vantoro {

// A new resume with nothing in it yet: the section titles of the current language, empty
// personal information and every list present and empty.
[[nodiscard]] Resume blankResume();

} // namespace vantoro
