#pragma once

#include "routing/route_table.h"

namespace vantoro {

struct AppRouteContext;

// "/jd-analysis": the dashboard, the new-analysis page or one analysis, by the location's
// "view" and "attempt_id" and the route's extra.
[[nodiscard]] PageBuilder jdAnalysisPage(const AppRouteContext& context);
// The interview settings' picker: a new analysis whose use closes the page with it.
[[nodiscard]] PageBuilder interviewJdPickerPage(const AppRouteContext& context);

} // namespace vantoro
