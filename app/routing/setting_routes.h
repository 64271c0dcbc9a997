#pragma once

#include "routing/route_table.h"

namespace vantoro {

struct AppRouteContext;

// "/settings": the settings screen with a new view model over the shared repositories.
[[nodiscard]] PageBuilder settingScreen(const AppRouteContext& context);
// "/settings/font-size": the font-size screen, which pops itself.
[[nodiscard]] PageBuilder fontSizeScreen(const AppRouteContext& context);

} // namespace vantoro
