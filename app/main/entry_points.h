#pragma once

#include "main/ui_instance.h"

#include <QCoroTask>

// The App's two entry points, run by the desktop host in two engines.
namespace vantoro::entry {

// The main window's UI; completes once the app is running.
QCoro::Task<void> main(UiInstance instance);

// The overlay panel's UI; shares nothing with the main instance.
void overlayMain(UiInstance instance);

} // namespace vantoro::entry
