#include "config/build_info.h"
#include "host_services.h"
#include "linux_host_facilities.h"
#include "main/entry_points.h"
#include "os/system_tray.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/preferences/json_file_preference_store.h"
#include "platform/rendering/scene_graph_backend.h"
#include "shell/app_delegate.h"
#include "shell/main_window.h"
#include "shell/single_instance.h"
#include "ui/math/math_service.h"
#include "utils/clock.h"
#include "utils/detached.h"

#include <QApplication>
#include <QCoroTask>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace {

// The self-update feed is a setting of the host; without one there is never an update.
std::optional<QUrl> updateFeed()
{
    const QUrl feed(qEnvironmentVariable("VANTORO_UPDATE_FEED_URL"), QUrl::StrictMode);
    if (feed.isValid() && feed.scheme() == u"https")
        return feed;
    return std::nullopt;
}

// The host keeps its own few preferences beside the app's, in a file of its own.
QString hostPreferencesPath()
{
    return QFileInfo(vantoro::JsonFilePreferenceStore::defaultFilePath()).dir().filePath(u"desktop_host.json"_qs);
}

// Shows the window once the app is running in it.
QCoro::Task<void> startMainWindow(vantoro::UiInstance instance, std::unique_ptr<vantoro::MainAppInstance>* app)
{
    *app = co_await vantoro::entry::main(instance);
    instance.view.show();
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace vantoro;
    using namespace vantoro::host;

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const MainWindow::Placement placement = MainWindow::placementOf(arguments);
    // Widgets, for the tray's menu.
    QApplication application(argc, argv);
    QApplication::setOrganizationName(u"Tervask"_qs);
    QApplication::setOrganizationDomain(u"tervask.com"_qs);
    QApplication::setApplicationName(u"Vantoro"_qs);
    QApplication::setApplicationDisplayName(u"Vantoro"_qs);
    // The program lives on in the tray while its window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    preferSoftwareSceneGraphOnEmulatedOpenGl();

    SingleInstance instance(SingleInstance::defaultSocketPath());
    if (instance.claim() == SingleInstance::Claim::another)
        return 0;

    JsonFilePreferenceStore hostPreferences(hostPreferencesPath());
    LocalMessengerPair mainChannels;
    SystemClock clock;
    MainWindow mainWindow(hostPreferences, placement);
    std::unique_ptr<MainAppInstance> app;
    auto services = std::make_unique<HostServices>(
        mainChannels.hostSide(), clock,
        SelfUpdateService::Config{
            .feedUrl = updateFeed(), .currentVersion = QString::fromLatin1(build_info::kVersion), .httpClients = {}},
        [](const QUrl& page) { return QDesktopServices::openUrl(page); },
        linuxHostFacilities([&app]() -> MathService* { return app ? &app->scope().get<MathService>() : nullptr; }),
        HostShell{.mainWindow = mainWindow, .hostPreferences = hostPreferences});

    SystemTray tray;
    AppDelegate delegate(mainWindow, tray, [&services] { return services && services->isRecording(); });
    QObject::connect(&delegate, &AppDelegate::quitRequested, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&instance, &SingleInstance::reopenRequested, &delegate, &AppDelegate::handleReopen);

    runDetached(&mainWindow, startMainWindow({mainWindow, mainChannels.appSide()}, &app));
    QMetaObject::invokeMethod(&mainWindow, &MainWindow::configureInitialDesktopFrameIfNeeded, Qt::QueuedConnection);

    const int exitCode = QApplication::exec();
    mainWindow.keepFrame();
    // Capture stops first; then the app's pages and services go while the window and the
    // channels still exist.
    services.reset();
    app.reset();
    return exitCode;
}
