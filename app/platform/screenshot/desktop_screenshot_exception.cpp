/*
 * Builds the text form of a failure: code "denied" and message "no access" give
 * "DesktopScreenshotException(denied): no access".
 */
#include "platform/screenshot/desktop_screenshot_exception.h"

namespace vantoro {

DesktopScreenshotException::DesktopScreenshotException(QString code, QString message)
    : m_code(std::move(code))
    , m_message(std::move(message))
{
}

QString DesktopScreenshotException::toString() const
{
    return u"DesktopScreenshotException("_qs + m_code + u"): "_qs + m_message;
}

} // namespace vantoro
