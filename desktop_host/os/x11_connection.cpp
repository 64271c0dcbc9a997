/*
 * Asks Qt for the X connection it already uses, after checking the platform name; callers borrow
 * it and must not close it.
 */
#include "os/x11_connection.h"

#include <QGuiApplication>

namespace vantoro::host {

xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != u"xcb")
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace vantoro::host
