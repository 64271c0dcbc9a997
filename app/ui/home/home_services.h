#pragma once

#include <QUrl>

namespace vantoro {

class AppPlatform;
class AppSettingsProvider;
class Clock;
class DesktopAutoUpdater;
class DialogPresenter;
class NotificationManager;
class PageNavigator;
class UrlLauncher;

// The app-wide services the home shell and the home screen work with; all outlive them.
struct HomeServices {
    PageNavigator& navigator;
    DialogPresenter& dialogs;
    NotificationManager& notifications;
    UrlLauncher& launcher;
    const AppSettingsProvider& settings;
    const AppPlatform& platform;
    Clock& clock;
    // The product's web site, which the help, question-bank and download paths belong to.
    QUrl website{};
    // The program's self-update driver; none where the program does not update itself.
    DesktopAutoUpdater* updater = nullptr;
};

} // namespace vantoro
