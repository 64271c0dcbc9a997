#include "main/entry_points.h"

#include "main/dependencies.h"
#include "platform/channels/binary_messenger.h"
#include "ui/overlay/overlay_content_view.h"
#include "platform/update/desktop_auto_updater.h"
#include "platform/windows/windows_legacy_preferences_migrator.h"
#include "ui/core/platform/app_platform.h"
#include "utils/detached.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QUrl>

namespace vantoro::entry {

namespace {

// The self-update driver starts now and goes on by itself; start-up does not wait for it.
std::unique_ptr<DesktopAutoUpdater> startSelfUpdate(BinaryMessenger& messenger)
{
    auto updater = std::make_unique<DesktopAutoUpdater>(messenger);
    runDetached(updater.get(), updater->init());
    return updater;
}

std::unique_ptr<DependencyScope> scopeOf(AppEnvironment environment, BinaryMessenger& messenger,
                                         std::unique_ptr<DesktopAutoUpdater> updater)
{
    std::vector<DependencyProvider> providers = std::move(environment).takeProviders();
    providers.push_back(DependencyProvider::borrowed<BinaryMessenger>(
        [&messenger](DependencyScope&) -> BinaryMessenger& { return messenger; }));
    if (updater)
        providers.push_back(DependencyProvider::instance(std::move(updater)));
    std::ranges::move(providersRemote(), std::back_inserter(providers));
    return std::make_unique<DependencyScope>(std::move(providers));
}

} // namespace

QCoro::Task<std::unique_ptr<MainAppInstance>> main(UiInstance instance)
{
    return main(instance, AppEnvironment::system());
}

QCoro::Task<std::unique_ptr<MainAppInstance>> main(UiInstance instance, AppEnvironment environment)
{
    // Nothing to move on this platform; it answers at once.
    WindowsLegacyPreferencesMigrator migrator(false);
    co_await migrator.migrate();
    // Only the desktop program updates itself; other editions have no host to ask.
    std::unique_ptr<DesktopAutoUpdater> updater;
    if (AppPlatform::current().isDesktop())
        updater = startSelfUpdate(instance.messenger);
    std::unique_ptr<DependencyScope> scope = scopeOf(std::move(environment), instance.messenger, std::move(updater));
    auto app = std::make_unique<MainAppInstance>(instance.view, std::move(scope));
    // The window opens on a built page rather than on an empty frame that the page follows.
    co_await app->firstPageShown();
    co_return app;
}

void overlayMain(UiInstance instance, MathService* math)
{
    runOverlayApp(instance.view, instance.messenger, math);
}

} // namespace vantoro::entry
