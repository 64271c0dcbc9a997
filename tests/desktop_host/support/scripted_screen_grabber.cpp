/*
 * Records the asked area, runs the test's hook, then returns a filled or null image.
 */
#include "desktop_host/support/scripted_screen_grabber.h"

#include <QScreen>

namespace vantoro::test {

QImage ScriptedScreenGrabber::grab(QScreen& screen, const QRect& area)
{
    m_grabbed.append(area);
    if (onGrab)
        onGrab();
    if (!givesImages)
        return {};
    // Sized in device pixels: 100 by 50 at ratio 2 gives 200 by 100.
    QImage image(area.size() * screen.devicePixelRatio(), QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

} // namespace vantoro::test
