#pragma once

#include "routing/route_table.h"

namespace vantoro {

struct AppRouteContext;

// "/knowledge-base": the knowledge base screen with a pair of knowledge view models of its own.
[[nodiscard]] PageBuilder knowledgeBasePage(const AppRouteContext& context);

} // namespace vantoro
