#pragma once

#include "data/services/app_info/app_info_provider.h"

namespace vantoro {

// The version facts the build stamped into the app.
class DefaultAppInfoProvider final : public AppInfoProvider {
public:
    [[nodiscard]] QCoro::Task<Result<AppInfoSnapshot>> getAppInfo() override;
};

} // namespace vantoro
