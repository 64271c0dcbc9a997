#pragma once

#include "data/services/analytics/app_device_info_provider.h"
#include "utils/clock.h"

#include <chrono>

namespace vantoro {

inline constexpr std::chrono::milliseconds kDeviceInfoLimit{500};

// The provider's device facts if they come within `kDeviceInfoLimit`, else the empty record.
// A slow load goes on and serves later calls.
[[nodiscard]] QCoro::Task<AppDeviceInfo> bestEffortAppDeviceInfo(AppDeviceInfoProvider& provider, Clock& clock);

} // namespace vantoro
