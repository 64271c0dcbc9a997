#pragma once

#include "data/services/analytics/analytics_properties.h"

namespace vantoro {

// What of an event's properties may leave the device: keys trimmed and free of words that
// hint at personal or secret data, values that are non-empty texts of at most 256
// characters (trimmed), integers, reals or booleans. Everything else is dropped.
[[nodiscard]] AnalyticsProperties sanitizeAnalyticsProperties(const AnalyticsProperties& properties);

} // namespace vantoro
