/*
 * Turns one posted text into either a captcha proof or a failure with a reason. Bad JSON, a value
 * that is not an object and an unreadable proof all end as failures, so the caller has just two
 * outcomes to handle.
 */
#include "ui/auth/captcha/captcha_message.h"

#include "utils/bounded_json.h"
#include "utils/json_object_reader.h"

namespace vantoro {

namespace {

const QString messageType = u"CaptchaMessage"_qs;

// A string comes back without quotes, other values as JSON text (the number 12 gives "12"), and a
// missing or null value as "null".
QString textForm(const Json* value)
{
    if (!value || value->is_null())
        return u"null"_qs;
    if (value->is_string())
        return QString::fromStdString(value->get<std::string>());
    return QString::fromStdString(value->dump());
}

} // namespace

CaptchaOutcome readCaptchaMessage(const QString& text)
{
    // The text itself stays out of the failure: it may hold a ticket.
    const Result<Json> parsed = parseBoundedJson(text.toUtf8(), u"Message", messageType);
    if (const Error* error = parsed.error())
        return CaptchaFailure{error->error->toString()};
    const Json& json = parsed.value();
    if (!json.is_object())
        return CaptchaFailure{FormatException(u"Expected a JSON object"_qs, messageType).toString()};

    const auto ret = json.find("ret");
    // The type is tested before the value, so a "ret" holding the text "0" is no pass and falls
    // through to errorCode.
    const bool numeric = ret != json.end() && ret->is_number();
    if (numeric && *ret == 0) {
        JsonObjectReader reader(json, messageType);
        CaptchaRequest proof{.ticket = reader.requiredText("ticket"), .randstr = reader.requiredText("randstr")};
        Result<CaptchaRequest> read = reader.finish(std::move(proof));
        if (const Error* error = read.error())
            return CaptchaFailure{error->error->toString()};
        return read.value();
    }
    if (numeric && *ret == 4)
        return CaptchaFailure{u"User cancelled captcha"_qs};
    const auto errorCode = json.find("errorCode");
    return CaptchaFailure{textForm(errorCode == json.end() ? nullptr : &*errorCode)};
}

} // namespace vantoro
