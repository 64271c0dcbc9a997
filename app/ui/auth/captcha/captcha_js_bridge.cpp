/*
 * Passes a text message on through received, and answers any other JSON value, null included, with
 * refused and a reason.
 */
#include "ui/auth/captcha/captcha_js_bridge.h"

#include "utils/exception.h"

namespace vantoro {

void CaptchaJsBridge::postMessage(const QJsonValue& message)
{
    if (!message.isString()) {
        emit refused(FormatException(u"Message is not text"_qs, u"CaptchaMessage"_qs).toString());
        return;
    }
    emit received(message.toString());
}

} // namespace vantoro
