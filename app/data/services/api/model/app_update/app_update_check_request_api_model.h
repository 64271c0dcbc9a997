#pragma once

#include "utils/json.h"

#include <QString>

namespace vantoro {

// What the update check tells the service about the running build.
struct AppUpdateCheckRequestApiModel {
    QString product = QStringLiteral("interview");
    QString platform = QStringLiteral("macos");
    QString channel = QStringLiteral("mac_dmg");
    QString version{};
    qint64 build = 0;
    QString appId = QStringLiteral("com.tervask.vantoro");
    QString installerStore{};
    QString locale{};
    QString installIdHash{};

    [[nodiscard]] Json toJson() const;
};

} // namespace vantoro
