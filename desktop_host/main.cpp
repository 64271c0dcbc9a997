#include "config/build_info.h"
#include "main/entry_points.h"
#include "os/linux_screen_grabber.h"
#include "platform/channels/local_messenger_pair.h"
#include "screenshot/desktop_screenshot_service.h"
#include "update/self_update_service.h"
#include "utils/clock.h"
#include "utils/detached.h"

#include <QCoroTask>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickView>

namespace {

// The self-update feed is a setting of the host; without one there is never an update.
std::optional<QUrl> updateFeed()
{
    const QUrl feed(qEnvironmentVariable("VANTORO_UPDATE_FEED_URL"), QUrl::StrictMode);
    if (feed.isValid() && feed.scheme() == u"https")
        return feed;
    return std::nullopt;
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
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(u"Tervask"_qs);
    QGuiApplication::setOrganizationDomain(u"tervask.com"_qs);
    QGuiApplication::setApplicationName(u"Vantoro"_qs);
    QGuiApplication::setApplicationDisplayName(u"Vantoro"_qs);

    vantoro::LocalMessengerPair mainChannels;
    const vantoro::host::SelfUpdateService selfUpdate(
        mainChannels.hostSide(),
        {.feedUrl = updateFeed(),
         .currentVersion = QString::fromLatin1(vantoro::build_info::kVersion),
         .httpClients = {}},
        [](const QUrl& page) { return QDesktopServices::openUrl(page); });
    vantoro::SystemClock clock;
    vantoro::host::LinuxScreenGrabber screenGrabber;
    vantoro::host::DesktopScreenshotService screenshots(mainChannels.hostSide(), screenGrabber, clock);

    QQuickView mainWindow;
    mainWindow.setTitle(u"Vantoro"_qs);
    mainWindow.resize(1280, 832);

    std::unique_ptr<vantoro::MainAppInstance> app;
    vantoro::runDetached(&mainWindow, startMainWindow({mainWindow, mainChannels.appSide()}, &app));

    const int exitCode = QGuiApplication::exec();
    // The app's pages and services go while the window and the host's channels still exist.
    app.reset();
    return exitCode;
}
