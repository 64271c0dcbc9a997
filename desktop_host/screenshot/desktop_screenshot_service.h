#pragma once

#include "screenshot/desktop_screenshot_channel.h"
#include "screenshot/screenshot_capture.h"
#include "screenshot/screenshot_notice.h"

namespace vantoro::host {

// The screenshot service on one UI instance's channels, with the notice after every capture.
// The grabber and the clock must outlive it.
class DesktopScreenshotService {
public:
    DesktopScreenshotService(BinaryMessenger& messenger, ScreenGrabber& grabber, Clock& clock);
    DesktopScreenshotService(const DesktopScreenshotService&) = delete;
    DesktopScreenshotService& operator=(const DesktopScreenshotService&) = delete;

    // Where other windows of the host join those kept out of every grab.
    [[nodiscard]] ScreenshotCapture& capture() { return m_capture; }
    [[nodiscard]] ScreenshotNotice& notice() { return m_notice; }
    [[nodiscard]] DesktopScreenshotChannel& channel() { return m_channel; }

private:
    ScreenshotNotice m_notice;
    ScreenshotCapture m_capture;
    DesktopScreenshotChannel m_channel;
};

} // namespace vantoro::host
