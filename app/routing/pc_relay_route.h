#pragma once

#include "routing/route_table.h"

namespace vantoro {

struct AppRouteContext;

// "/copilot/pc-relay": the desktop relay, made anew for each visit, for the purpose the route's
// extra names; `unavailable` where this edition cannot serve it.
[[nodiscard]] PageBuilder pcRelayPage(const AppRouteContext& context, const PageBuilder& unavailable);

} // namespace vantoro
