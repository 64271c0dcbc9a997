/*
 * Converts the version constants compiled into the build to QString and hands them to the shared
 * package check, so an empty or malformed stamp comes back as an error.
 */
#include "data/services/app_info/default_app_info_provider.h"

#include "config/build_info.h"
#include "data/services/app_info/app_info_from_package_info.h"

namespace vantoro {

QCoro::Task<Result<AppInfoSnapshot>> DefaultAppInfoProvider::getAppInfo()
{
    co_return appInfoFromPackageInfo({
        .version = QString::fromUtf8(build_info::kVersion),
        .buildNumber = QString::fromUtf8(build_info::kBuildNumber),
        .packageName = QString::fromUtf8(build_info::kBundleId),
    });
}

} // namespace vantoro
