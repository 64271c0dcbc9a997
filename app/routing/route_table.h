#pragma once

#include "ui/core/navigation/route_state.h"
#include "utils/page_navigator.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vantoro {

class Router;

// Makes the page a location shows: its QML file and a new view model, which the page owns.
using PageBuilder = std::function<PageRoute(const RouteState& state, Router& router)>;
// Another location to go to instead, or none to accept the navigation.
using RouteGuard = std::function<std::optional<QString>(const RouteState& state)>;

enum class RoutePlace {
    // A page of the root stack, shown with the platform's transition.
    top,
    // A page of the home shell's own stack, inside the shell's frame, shown at once.
    shell,
};

struct Route {
    QString path;
    RoutePlace place = RoutePlace::top;
    RouteGuard guard{};
    PageBuilder build{};
};

struct RouteTable {
    // The frame around the shell's pages; its item is given the shell's stack as `nestedStack`.
    PageBuilder shell{};
    // A location's whole path picks its route; there are no path parameters.
    std::vector<Route> routes{};

    [[nodiscard]] const Route* find(const QString& path) const
    {
        for (const Route& route : routes) {
            if (route.path == path)
                return &route;
        }
        return nullptr;
    }
};

} // namespace vantoro
