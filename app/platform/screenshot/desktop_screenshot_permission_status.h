#pragma once

#include <QVariant>

namespace vantoro {

struct DesktopScreenshotPermissionStatus {
    bool screenCaptureGranted = false;

    // True only for a map holding "screen_capture_granted" with the value true.
    [[nodiscard]] static DesktopScreenshotPermissionStatus fromReply(const QVariant& reply);

    friend bool operator==(const DesktopScreenshotPermissionStatus&, const DesktopScreenshotPermissionStatus&)
        = default;
};

} // namespace vantoro
