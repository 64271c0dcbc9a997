#include "os/linux_screen_grabber.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace vantoro::host {

bool LinuxScreenGrabber::canGrab() const
{
    return QGuiApplication::platformName() == u"xcb";
}

QImage LinuxScreenGrabber::grab(QScreen& screen, const QRect& area)
{
    if (!canGrab())
        return {};
    return screen.grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

} // namespace vantoro::host
