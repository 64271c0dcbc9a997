#pragma once

#include "routing/route_table.h"

namespace vantoro {

struct AppRouteContext;

// "/copilot/written-test/session": the running written test of the view model handed over as
// the route's extra.
[[nodiscard]] PageBuilder writtenTestSessionPage(const AppRouteContext& context);

} // namespace vantoro
