#pragma once

#include "routing/route_table.h"

namespace vantoro {

struct AppRouteContext;

// "/copilot/interview/settings": the host that makes the copilot view model for the route.
[[nodiscard]] PageBuilder interviewSettingsPage(const AppRouteContext& context);

} // namespace vantoro
