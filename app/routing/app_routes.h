#pragma once

#include "routing/route_table.h"
#include "ui/auth/sign_in_services.h"

namespace vantoro {

class AppPlatform;

// What the app's route builders need besides the navigation itself.
struct AppRouteContext {
    const AppPlatform& platform;
    // The landing and sign-in pages'.
    SignInServices signIn;
};

// The app's locations, each with its guard and the page it shows.
[[nodiscard]] RouteTable appRoutes(const AppRouteContext& context);

} // namespace vantoro
