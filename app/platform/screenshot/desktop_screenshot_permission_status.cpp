/*
 * Reads the host's reply strictly, so that a reply of another shape means not granted.
 */
#include "platform/screenshot/desktop_screenshot_permission_status.h"

#include "platform/screenshot/desktop_screenshot_channel.h"

#include <QVariantMap>

namespace vantoro {

DesktopScreenshotPermissionStatus DesktopScreenshotPermissionStatus::fromReply(const QVariant& reply)
{
    const QVariant granted = reply.toMap().value(QString::fromUtf16(desktop_screenshot::kScreenCaptureGranted));
    // The type is checked first because toBool would also turn the number 1 or the text "true"
    // into true.
    return {.screenCaptureGranted = granted.typeId() == QMetaType::Bool && granted.toBool()};
}

} // namespace vantoro
