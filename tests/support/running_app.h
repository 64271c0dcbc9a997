#pragma once

#include "main/app_environment.h"
#include "main/main_app_instance.h"
#include "platform/channels/local_messenger_pair.h"

#include <QQuickView>
#include <QStringList>

#include <memory>

namespace vantoro {
class Router;
}

namespace vantoro::test {

// The real app in its main window, offscreen, as the desktop host runs it: `entry::main` on
// a given environment, with the host's side of the channels left to the test.
class RunningApp {
public:
    RunningApp();
    ~RunningApp();
    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;

    [[nodiscard]] BinaryMessenger& hostSide() { return m_channels.hostSide(); }
    [[nodiscard]] QQuickView& view() { return m_view; }

    // Runs the entry point; the window is not shown yet.
    void start(AppEnvironment environment);
    // Shows the window and waits until its first frame was handled.
    [[nodiscard]] bool show(QSize size = {1280, 832});

    // Ends the app as the host does once its event loop has returned: at once, handling no
    // further event.
    void quit() { m_app.reset(); }

    [[nodiscard]] MainAppInstance& app() { return *m_app; }
    [[nodiscard]] Router& router();
    // Waits until the router shows `path` and the page stack of a shown window has settled.
    [[nodiscard]] bool waitForPath(const QString& path);
    // The name of the page the router shows.
    [[nodiscard]] QString shownScreen();

private:
    LocalMessengerPair m_channels;
    QQuickView m_view;
    std::unique_ptr<MainAppInstance> m_app;
};

} // namespace vantoro::test
