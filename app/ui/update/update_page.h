#pragma once

#include "domain/models/app_update/app_update_decision.h"

#include <QUrl>

#include <optional>

namespace vantoro {

// The page an update decision sends the user to. Only an https address counts: anything else
// is never opened, and a decision without a page shows no prompt.
[[nodiscard]] std::optional<QUrl> updatePageOf(const AppUpdateDecision& decision);

} // namespace vantoro
