#pragma once

class QQuickView;

namespace vantoro {

class BinaryMessenger;
class MathService;

// Runs the floating answer card as the root of its instance. Formulas come from the process's
// one math service; without one the card shows none.
void runOverlayApp(QQuickView& view, BinaryMessenger& messenger, MathService* math);

} // namespace vantoro
