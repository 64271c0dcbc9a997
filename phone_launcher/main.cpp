#include "main/entry_points.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/rendering/scene_graph_backend.h"
#include "ui/core/platform/app_platform.h"
#include "utils/detached.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QQuickView>

namespace {

// Shows the window once the app is running in it.
QCoro::Task<void> startPhoneWindow(vantoro::UiInstance instance, std::unique_ptr<vantoro::MainAppInstance>* app)
{
    *app = co_await vantoro::entry::main(instance);
    instance.view.show();
}

} // namespace

// The phone edition of the App on this machine, in a window the size of a phone's screen.
int main(int argc, char* argv[])
{
    // Before anything reads which edition runs.
    vantoro::AppPlatform::configure(vantoro::AppPlatformFlags::phone());

    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(u"Tervask"_qs);
    QGuiApplication::setOrganizationDomain(u"tervask.com"_qs);
    // Its own preferences, so that it can run beside the desktop program.
    QGuiApplication::setApplicationName(u"Vantoro Phone"_qs);
    QGuiApplication::setApplicationDisplayName(u"Vantoro"_qs);
    vantoro::preferSoftwareSceneGraphOnEmulatedOpenGl();

    // A phone has no desktop host: nothing answers on the App's channels.
    vantoro::LocalMessengerPair channels;

    QQuickView window;
    window.setTitle(u"Vantoro"_qs);
    window.resize(390, 844);

    std::unique_ptr<vantoro::MainAppInstance> app;
    vantoro::runDetached(&window, startPhoneWindow({window, channels.appSide()}, &app));

    const int exitCode = QGuiApplication::exec();
    // The app's pages and services go while the window still exists.
    app.reset();
    return exitCode;
}
