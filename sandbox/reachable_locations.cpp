#include "reachable_locations.h"

namespace vantoro::sandbox {

namespace {

// Where the router sends signed-out users, and keeps signed-in users away from.
bool isSignInPage(const QString& path)
{
    return path == u"/landing" || path == u"/login" || path == u"/login/code";
}

} // namespace

QStringList reachableLocations(const RouteTable& table, bool signedIn)
{
    QStringList locations;
    for (const Route& route : table.routes) {
        if (isSignInPage(route.path) == signedIn)
            continue;
        if (route.guard && route.guard(RouteState::of(route.path)))
            continue;
        locations.append(route.path);
    }
    return locations;
}

} // namespace vantoro::sandbox
