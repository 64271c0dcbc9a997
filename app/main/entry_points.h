#pragma once

#include "main/app_environment.h"
#include "main/main_app_instance.h"
#include "main/ui_instance.h"

#include <QCoroTask>

#include <memory>

// The App's two entry points, run by the desktop host in two engines.
namespace vantoro {
class MathService;
} // namespace vantoro

namespace vantoro::entry {

// The main window's UI on this machine's environment; completes once the app is running and
// its first page is built, so the window can show it in its first frame.
// The host keeps what it returns for as long as the window lives.
[[nodiscard]] QCoro::Task<std::unique_ptr<MainAppInstance>> main(UiInstance instance);
// The same on a given environment (tests, tools).
[[nodiscard]] QCoro::Task<std::unique_ptr<MainAppInstance>> main(UiInstance instance, AppEnvironment environment);

// The overlay panel's UI; shares nothing with the main instance but the process's math service,
// when there is one.
void overlayMain(UiInstance instance, MathService* math);

} // namespace vantoro::entry
