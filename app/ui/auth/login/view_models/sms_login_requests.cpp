/*
 * Registers converters that build the two request structs from JavaScript objects, field by field.
 */
#include "sms_login_requests.h"

#include <QJSValue>
#include <QMetaType>

namespace vantoro {

namespace {

QString member(const QJSValue& object, const char* key)
{
    const QJSValue value = object.property(QString::fromLatin1(key));
    // toString() would turn a missing field into the text "undefined", so undefined and null
    // become an empty string.
    return value.isUndefined() || value.isNull() ? QString() : value.toString();
}

} // namespace

void registerSmsLoginRequestConversions()
{
    // A JavaScript object reaches a command's QVariant argument as a QJSValue.
    static const bool registered = [] {
        // This initializer runs on the first call only, so later view models do not register the
        // converters again.
        QMetaType::registerConverter<QJSValue, SmsCodeRequest>([](const QJSValue& object) {
            return SmsCodeRequest{
                .phone = member(object, "phone"),
                .captcha = CaptchaRequest{.ticket = member(object, "ticket"), .randstr = member(object, "randstr")}};
        });
        QMetaType::registerConverter<QJSValue, SmsLoginRequest>([](const QJSValue& object) {
            return SmsLoginRequest{.phone = member(object, "phone"), .code = member(object, "code")};
        });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace vantoro
