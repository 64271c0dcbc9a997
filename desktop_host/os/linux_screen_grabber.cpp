#include "os/linux_screen_grabber.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace vantoro::host {

bool LinuxScreenGrabber::canGrab() const
{
    // Under a Wayland compositor the X server (XWayland) sees its own clients only: a grab
    // would show black where every other window is.
    const bool waylandSession
        = qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland" || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    return QGuiApplication::platformName() == u"xcb" && !waylandSession;
}

QImage LinuxScreenGrabber::grab(QScreen& screen, const QRect& area)
{
    if (!canGrab())
        return {};
    return screen.grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

} // namespace vantoro::host
