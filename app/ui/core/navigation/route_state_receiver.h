#pragma once

#include "ui/core/navigation/route_state.h"

namespace vantoro {

// A view model whose page stays when its location is gone to again, and that follows the
// extra of that navigation.
class RouteStateReceiver {
public:
    virtual ~RouteStateReceiver() = default;
    RouteStateReceiver(const RouteStateReceiver&) = delete;
    RouteStateReceiver& operator=(const RouteStateReceiver&) = delete;
    RouteStateReceiver(RouteStateReceiver&&) = delete;
    RouteStateReceiver& operator=(RouteStateReceiver&&) = delete;

    virtual void receiveRouteState(const RouteState& state) = 0;

protected:
    RouteStateReceiver() = default;
};

} // namespace vantoro
