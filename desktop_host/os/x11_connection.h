#pragma once

struct xcb_connection_t;

namespace vantoro::host {

// The X server connection of the xcb platform, or null on any other (the offscreen platform
// answers the X11 interface with no connection).
[[nodiscard]] xcb_connection_t* x11Connection();

} // namespace vantoro::host
