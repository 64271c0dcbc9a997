#pragma once

#include "routing/route_table.h"

namespace vantoro {

struct AppRouteContext;

// "/copilot/written-test/settings": the host that makes the written-test view model for the route.
[[nodiscard]] PageBuilder writtenTestSettingsPage(const AppRouteContext& context);

} // namespace vantoro
