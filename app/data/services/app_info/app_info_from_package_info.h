#pragma once

#include "data/services/app_info/app_info_snapshot.h"
#include "utils/result.h"

#include <QString>

namespace vantoro {

// What the platform says about the installed package, untrimmed and unchecked.
struct PackageInfo {
    QString version;
    QString buildNumber;
    QString packageName;
};

// Validates the package facts: a format `Error` names the first field that is empty or,
// for the build number, not a decimal integer.
[[nodiscard]] Result<AppInfoSnapshot> appInfoFromPackageInfo(const PackageInfo& info);

} // namespace vantoro
