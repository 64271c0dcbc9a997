/*
 * Gives a screenshot failure its text form, with the code in brackets before the message:
 * ScreenshotError(code): message.
 */
#include "screenshot/screenshot_error.h"

namespace vantoro::host {

ScreenshotError::ScreenshotError(QString code, QString message)
    : m_code(std::move(code))
    , m_message(std::move(message))
{
}

QString ScreenshotError::toString() const
{
    return u"ScreenshotError("_qs + m_code + u"): "_qs + m_message;
}

} // namespace vantoro::host
