#pragma once

#include "os/linux_screen_grabber.h"
#include "screenshot/desktop_screenshot_channel.h"
#include "screenshot/screenshot_capture.h"
#include "screenshot/screenshot_notice.h"
#include "utils/clock.h"

namespace vantoro::host {

// The screenshot service as the program runs it: the X server's pixels, real time, and the
// notice after every capture.
class DesktopScreenshotService {
public:
    explicit DesktopScreenshotService(BinaryMessenger& messenger);
    DesktopScreenshotService(const DesktopScreenshotService&) = delete;
    DesktopScreenshotService& operator=(const DesktopScreenshotService&) = delete;

    // Where other windows of the host join those kept out of every grab.
    [[nodiscard]] ScreenshotCapture& capture() { return m_capture; }

private:
    SystemClock m_clock;
    LinuxScreenGrabber m_grabber;
    ScreenshotNotice m_notice{m_clock};
    ScreenshotCapture m_capture{m_grabber, m_clock};
    DesktopScreenshotChannel m_channel;
};

} // namespace vantoro::host
