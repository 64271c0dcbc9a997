#pragma once

#include "routing/route_table.h"

namespace vantoro {

class AppPlatform;
class AppSettingsProvider;
class AppUpdateRepository;
class AuthRepository;
class DesktopAutoUpdater;
class DialogPresenter;
class NotificationManager;
class UrlLauncher;
class UserRepository;
struct BuildSettings;

// What the app's route builders need besides the navigation itself: the run's shared
// services, which outlive the router.
struct AppRouteContext {
    const AppPlatform& platform;
    const BuildSettings& build;
    AppSettingsProvider& settings;
    AuthRepository& auth;
    UserRepository& users;
    AppUpdateRepository& appUpdates;
    NotificationManager& notifications;
    DialogPresenter& dialogs;
    UrlLauncher& launcher;
    // The program's self-update driver; none where the program does not update itself.
    DesktopAutoUpdater* updater = nullptr;
};

// The app's locations, each with its guard and the page it shows.
[[nodiscard]] RouteTable appRoutes(const AppRouteContext& context);

} // namespace vantoro
