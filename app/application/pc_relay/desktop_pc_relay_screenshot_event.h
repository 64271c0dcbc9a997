#pragma once

#include <QString>

#include <variant>

namespace vantoro {

// A screenshot went to the phone.
struct DesktopPcRelayScreenshotSent {
};

// A screenshot request failed; `message` is shown on the desktop.
struct DesktopPcRelayScreenshotFailed {
    QString message;
};

using DesktopPcRelayScreenshotEvent = std::variant<DesktopPcRelayScreenshotSent, DesktopPcRelayScreenshotFailed>;

} // namespace vantoro
