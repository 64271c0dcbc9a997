/*
 * Picks the text for a failure by its concrete type. For an `ApiError` the service's own message
 * is looked for in the reply first; the other kinds tested here get a fixed sentence.
 */
#include "data/services/api/api_failure_message.h"

#include "data/services/api/api_error.h"
#include "data/services/api/signed_upload.h"
#include "utils/bounded_json.h"
#include "utils/invalid_argument_exception.h"
#include "utils/network_exception.h"

namespace vantoro {

std::optional<QString> messageFromApiError(const QString& response)
{
    if (response.trimmed().isEmpty())
        return std::nullopt;
    const Result<Json> json = parseBoundedJson(response.toUtf8(), u"A failed reply");
    if (json.error() || !json.value().is_object())
        return std::nullopt;
    // The first key that is present and not null decides, even if its value is unusable. {"msg":
    // null, "message": "Busy"} gives "Busy", but {"msg": " ", "message": "Busy"} gives none.
    for (const char* key : {"msg", "message", "error"}) {
        const auto member = json.value().find(key);
        if (member == json.value().end() || member->is_null())
            continue;
        if (!member->is_string())
            return std::nullopt;
        const QString text = QString::fromStdString(member->get<std::string>()).trimmed();
        return text.isEmpty() ? std::nullopt : std::optional(text);
    }
    return std::nullopt;
}

QString userMessageForFailure(const Failure& failure)
{
    // The failure must not be null: each cast would then yield null and the last line would
    // dereference it.
    const Exception* error = failure.get();
    if (const auto* api = dynamic_cast<const ApiError*>(error))
        return messageFromApiError(api->response()).value_or(QString::fromUtf16(kServiceFailureMessage));
    if (dynamic_cast<const NetworkException*>(error) || dynamic_cast<const ApiRequestCancelledException*>(error))
        return QString::fromUtf16(kNetworkFailureMessage);
    if (dynamic_cast<const FormatException*>(error) || dynamic_cast<const InvalidArgumentException*>(error))
        return QString::fromUtf16(kUnreadableReplyMessage);
    // Only a refused target has its own sentence; other upload codes read as a network failure.
    if (const auto* upload = dynamic_cast<const SignedUploadException*>(error)) {
        return QString::fromUtf16(upload->code() == u"invalid_target" ? kRefusedUploadTargetMessage
                                                                      : kNetworkFailureMessage);
    }
    // The app's own failures name no reply.
    return error->toString();
}

} // namespace vantoro
