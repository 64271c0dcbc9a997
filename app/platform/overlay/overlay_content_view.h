#pragma once

#include "main/ui_instance.h"

namespace vantoro {

class MathService;

// Runs the floating answer card as the root of its instance. Formulas come from the process's
// one math service; without one the card shows none.
void runOverlayApp(UiInstance instance, MathService* math);

} // namespace vantoro
