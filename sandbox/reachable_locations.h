#pragma once

#include "routing/route_table.h"

#include <QStringList>

namespace vantoro::sandbox {

// The locations of `table` that show their own page when navigated to without an extra
// object: those whose guard lets them through, and that the sign-in redirect leaves alone
// for a user who is signed in or signed out. In the table's order.
[[nodiscard]] QStringList reachableLocations(const RouteTable& table, bool signedIn);

} // namespace vantoro::sandbox
