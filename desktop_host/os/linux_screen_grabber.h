#pragma once

#include "os/screen_grabber.h"

namespace vantoro::host {

// Reads the screen through the X server. A Wayland session gives no program its screen's
// pixels without the desktop's own dialog, so there it grabs nothing, even through XWayland.
class LinuxScreenGrabber final : public ScreenGrabber {
public:
    LinuxScreenGrabber() = default;

    [[nodiscard]] bool canGrab() const override;
    [[nodiscard]] QImage grab(QScreen& screen, const QRect& area) override;
};

} // namespace vantoro::host
