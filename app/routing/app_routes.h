#pragma once

#include "routing/route_table.h"

namespace vantoro {

class AppPlatform;

// What the app's route builders need besides the navigation itself.
struct AppRouteContext {
    const AppPlatform& platform;
};

// The app's locations, each with its guard and the page it shows.
[[nodiscard]] RouteTable appRoutes(const AppRouteContext& context);

} // namespace vantoro
