#pragma once

#include "config/dependency_scope.h"

#include <vector>

namespace vantoro {

// The app-wide services and repositories, in the order in which they may be made from one
// another. Their factories read the environment's entries (`AppEnvironment`), which come
// first in the scope, and the entries above them here. An entry of a later subsystem goes
// in at its place in this order, as one `DependencyProvider::of` line.
[[nodiscard]] std::vector<DependencyProvider> providersRemote();

} // namespace vantoro
