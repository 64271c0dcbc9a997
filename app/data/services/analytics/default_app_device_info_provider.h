#pragma once

#include "data/services/analytics/app_device_info_provider.h"
#include "utils/completer.h"
#include "utils/result.h"

#include <functional>
#include <optional>

namespace vantoro {

// Loads the device facts once and keeps them; concurrent first callers share that load.
class DefaultAppDeviceInfoProvider final : public AppDeviceInfoProvider {
public:
    using Loader = std::function<QCoro::Task<Result<AppDeviceInfo>>()>;

    // A failed load counts as the empty record. The desktop's loader finds nothing to report.
    explicit DefaultAppDeviceInfoProvider(Loader loader = desktopLoader);

    [[nodiscard]] QCoro::Task<AppDeviceInfo> getDeviceInfo() override;

private:
    [[nodiscard]] static QCoro::Task<Result<AppDeviceInfo>> desktopLoader();

    Loader m_loader;
    // Started by the first request; once completed it is the cache.
    std::optional<Completer<AppDeviceInfo>> m_load;
};

} // namespace vantoro
