#pragma once

#include "routing/route_table.h"

namespace vantoro {

struct AppRouteContext;

// "/copilot/interview/session": the running interview of the view model handed over as
// the route's extra.
[[nodiscard]] PageBuilder interviewSessionPage(const AppRouteContext& context);

} // namespace vantoro
