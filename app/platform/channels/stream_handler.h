#pragma once

#include "platform/channels/event_sink.h"
#include "platform/channels/method_result.h"

#include <QVariant>

#include <functional>

namespace vantoro {

// The host's side of an event channel.
struct StreamHandler {
    // Starts a stream that sends its events to `sink`. Anything but success refuses the
    // listen, and the app's stream ends with that error.
    std::function<MethodResult(QVariant arguments, EventSink sink)> onListen;
    // Stops the stream the app no longer listens to. Optional.
    std::function<void(QVariant arguments)> onCancel;
};

} // namespace vantoro
