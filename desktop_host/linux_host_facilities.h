#pragma once

#include "host_services.h"

#include <functional>

namespace vantoro {
class MathService;
}

namespace vantoro::host {

// The desktop's own facilities on Linux: the sound server, screen grabs and keys of the X
// server, and the overlay's windows, whose answers draw with the running app's math service
// (none before the app runs).
[[nodiscard]] HostFacilities linuxHostFacilities(std::function<MathService*()> mathService);

} // namespace vantoro::host
