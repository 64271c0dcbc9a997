/*
 * Wires the notice, the capture and the channel together, so the notice hides during grabs and
 * announces each successful capture.
 */
#include "screenshot/desktop_screenshot_service.h"

namespace vantoro::host {

DesktopScreenshotService::DesktopScreenshotService(BinaryMessenger& messenger, ScreenGrabber& grabber, Clock& clock)
    : m_notice(clock)
    , m_capture(grabber, clock)
    , m_channel(messenger, m_capture)
{
    // m_notice is declared before m_capture and so is destroyed after it, as hideDuringGrabs()
    // requires.
    m_capture.hideDuringGrabs(m_notice);
    QObject::connect(&m_capture, &ScreenshotCapture::captured, &m_notice, &ScreenshotNotice::announce);
}

} // namespace vantoro::host
