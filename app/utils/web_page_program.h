#pragma once

#include <QString>

namespace vantoro {

// The web page program: beside the running program when installed, else the build's own.
[[nodiscard]] QString webPageProgram();

} // namespace vantoro
