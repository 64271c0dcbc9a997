#pragma once

#include "utils/describe.h"

#include <QObject>
#include <QString>

namespace vantoro {

inline namespace app_update_action_enums {
Q_NAMESPACE

enum class AppUpdateAction { none, optionalUpdate, forceUpdate, configError, unsupported };
Q_ENUM_NS(AppUpdateAction)
} // namespace app_update_action_enums

struct AppVersionRef {
    QString version{};
    qint64 build = 0;

    friend bool operator==(const AppVersionRef&, const AppVersionRef&) = default;
};

// What the app should do about its own version, as the service decided.
struct AppUpdateDecision {
    // A lifetime the service leaves out or gives as zero or less still caches for an hour.
    static constexpr qint64 kFallbackCacheTtlSeconds = 3600;

    AppUpdateAction action = AppUpdateAction::unsupported;
    AppVersionRef current{};
    AppVersionRef target{};
    // Empty: no update prompt at all, whatever the action.
    QString primaryUrl{};
    QString downloadUrl{};
    QString sha256{};
    qint64 sizeBytes = 0;
    QString messageTitle{};
    QString messageBody{};
    qint64 cacheTtlSeconds = kFallbackCacheTtlSeconds;

    friend bool operator==(const AppUpdateDecision&, const AppUpdateDecision&) = default;
};

} // namespace vantoro
