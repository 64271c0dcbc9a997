#pragma once

#include <QString>

#include <functional>

namespace vantoro {

// Makes the id that lets the service recognise a request sent again; tests pass their own.
using RequestIdSource = std::function<QString()>;

// A random (version 4) UUID without braces.
[[nodiscard]] QString newRequestId();

} // namespace vantoro
