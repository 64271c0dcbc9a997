#pragma once

#include "routing/route_table.h"

namespace vantoro {

struct AppRouteContext;

// "/resumes": the materials screen with a resume view model and analysis summaries of its own.
[[nodiscard]] PageBuilder resumeListPage(const AppRouteContext& context);

} // namespace vantoro
