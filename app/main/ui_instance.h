#pragma once

class QQuickView;

namespace vantoro {

class BinaryMessenger;

// One UI instance that the host runs: its window and its channel to the host.
struct UiInstance {
    QQuickView& view;
    BinaryMessenger& messenger;
};

} // namespace vantoro
