#pragma once

#include "data/services/app_info/app_info_snapshot.h"
#include "utils/result.h"

#include <QCoroTask>

namespace vantoro {

// The source of the running app's version facts.
class AppInfoProvider {
public:
    virtual ~AppInfoProvider() = default;
    AppInfoProvider(const AppInfoProvider&) = delete;
    AppInfoProvider& operator=(const AppInfoProvider&) = delete;
    AppInfoProvider(AppInfoProvider&&) = delete;
    AppInfoProvider& operator=(AppInfoProvider&&) = delete;

    // A format `Error` when the package facts are missing or malformed; callers decide
    // whether that matters to them.
    [[nodiscard]] virtual QCoro::Task<Result<AppInfoSnapshot>> getAppInfo() = 0;

protected:
    AppInfoProvider() = default;
};

} // namespace vantoro
