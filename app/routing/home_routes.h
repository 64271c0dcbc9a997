#pragma once

#include "routing/app_routes.h"

namespace vantoro {

// The home shell's frame: its page is given the shell's own stack as `nestedStack`.
[[nodiscard]] PageBuilder homeShellPage(const AppRouteContext& context);
// The page of "/", with a new view model every time it is built.
[[nodiscard]] PageBuilder interviewHomePage(const AppRouteContext& context);

} // namespace vantoro
