#pragma once

#include "routing/route_table.h"
#include "ui/auth/sign_in_services.h"
#include "ui/pairing_scanner/pairing_address_reader.h"

#include <QUrl>

namespace vantoro {

class AppPlatform;
class AppSettingsProvider;
class AppUpdateRepository;
class AuthRepository;
class Clock;
class DesktopAutoUpdater;
class DialogPresenter;
class InterviewRepository;
class NotificationManager;
class UrlLauncher;
class UserRatingRepository;
class UserRepository;
class VersionRepository;
struct BuildSettings;

// What the app's route builders need besides the navigation itself: the shared services the
// pages are made with, all of which outlive the router.
struct AppRouteContext {
    const AppPlatform& platform;
    const BuildSettings& build;
    AuthRepository& auth;
    UserRepository& users;
    UserRatingRepository& ratings;
    InterviewRepository& interviews;
    AppUpdateRepository& appUpdates;
    VersionRepository& versions;
    AppSettingsProvider& settings;
    NotificationManager& notifications;
    UrlLauncher& launcher;
    DialogPresenter& dialogs;
    Clock& clock;
    // The product's web site.
    QUrl website{};
    // The program's self-update driver; none where the program does not update itself.
    DesktopAutoUpdater* updater = nullptr;
    // The landing and sign-in pages'.
    SignInServices signIn;
    // The strict reader of pairing addresses; without one every address is refused.
    PairingAddressReader pairingAddressReader{};
};

// The app's locations, each with its guard and the page it shows.
[[nodiscard]] RouteTable appRoutes(const AppRouteContext& context);

} // namespace vantoro
