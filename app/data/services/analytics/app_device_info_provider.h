#pragma once

#include "data/services/analytics/app_device_info.h"

#include <QCoroTask>

namespace vantoro {

// The source of device facts. It never fails: what cannot be learnt is left out.
class AppDeviceInfoProvider {
public:
    virtual ~AppDeviceInfoProvider() = default;
    AppDeviceInfoProvider(const AppDeviceInfoProvider&) = delete;
    AppDeviceInfoProvider& operator=(const AppDeviceInfoProvider&) = delete;
    AppDeviceInfoProvider(AppDeviceInfoProvider&&) = delete;
    AppDeviceInfoProvider& operator=(AppDeviceInfoProvider&&) = delete;

    [[nodiscard]] virtual QCoro::Task<AppDeviceInfo> getDeviceInfo() = 0;

protected:
    AppDeviceInfoProvider() = default;
};

} // namespace vantoro
