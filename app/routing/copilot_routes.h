#pragma once

#include "routing/app_routes.h"

#include <memory>

namespace vantoro {

class CopilotEntryActions;

// The entry actions the pages made by `router` start the copilot's flows with.
[[nodiscard]] std::unique_ptr<CopilotEntryActions> copilotEntryActions(const AppRouteContext& context, Router& router);
// The page of "/copilot".
[[nodiscard]] PageBuilder copilotMainPage(const AppRouteContext& context);
// The pairing scanner of "/copilot/written-test/scanner": the purpose from the extra, the
// written test without one; it closes with the canonical pairing address.
[[nodiscard]] PageBuilder pairingScannerPage(const AppRouteContext& context);
// The page of a copilot feature this edition does not offer.
[[nodiscard]] PageBuilder copilotUnavailablePage();

} // namespace vantoro
