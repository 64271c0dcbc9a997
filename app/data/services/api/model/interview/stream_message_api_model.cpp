/*
 * Converts one answer stream event from JSON to a wire value, and from there to the domain message
 * or a text form for display. Absent members stay empty optionals through these steps, so a reader
 * of the message can tell "not sent" from a sent value. The one reshaping is the error code and
 * its message, which become a single err in the domain.
 */
#include "data/services/api/model/interview/stream_message_api_model.h"

#include "utils/describe.h"
#include "utils/format_error.h"
#include "utils/json_object_reader.h"
#include "utils/text_form.h"

namespace vantoro {

namespace {

std::optional<QString> optionalText(JsonObjectReader& reader, const char* key)
{
    // The presence test comes first so that a missing or null member gives nullopt instead of the
    // reader's fallback text.
    if (!reader.present(key))
        return std::nullopt;
    return reader.text(key);
}

} // namespace

Result<StreamMessageApiModel> StreamMessageApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, typeName());
    std::optional<bool> refresh;
    if (const Json* value = reader.present("refresh")) {
        // Returns directly, so a bad "refresh" is reported before the text members are even read.
        if (!value->is_boolean())
            return formatError(u"Expected a boolean at \"refresh\""_qs, typeName());
        refresh = value->get<bool>();
    }
    // The braced list is evaluated from top to bottom before finish runs, so failures met while
    // reading these members are known when it decides.
    return reader.finish(StreamMessageApiModel{
        .content = optionalText(reader, "content"),
        .process = optionalText(reader, "process"),
        .reasoningContent = optionalText(reader, "reasoning_content"),
        .finishReason = optionalText(reader, "finish_reason"),
        .refresh = refresh,
        .function = optionalText(reader, "function"),
        .error = optionalText(reader, "error"),
        .errorMsg = optionalText(reader, "msg"),
        .errorCode = reader.optionalInteger("code"),
        .audioTranscription = optionalText(reader, "audio_transcription"),
    });
}

StreamMessage StreamMessageApiModel::toDomain() const
{
    std::optional<Err> err;
    // The code's presence decides, not its value: code 0 still makes an err. The separate error
    // text is passed on unchanged either way.
    if (errorCode)
        err = Err{.code = *errorCode, .message = errorMsg};
    return StreamMessage{
        .content = content,
        .process = process,
        .reasoningContent = reasoningContent,
        .finishReason = finishReason,
        .refresh = refresh,
        .function = function,
        .error = error,
        .err = err,
        .audioTranscription = audioTranscription,
    };
}

QString StreamMessageApiModel::toString() const
{
    return textForm("StreamMessageApiModel",
                    {
                        {"content", describe(content)},
                        {"process", describe(process)},
                        {"reasoningContent", describe(reasoningContent)},
                        {"finishReason", describe(finishReason)},
                        {"refresh", describe(refresh)},
                        {"function", describe(function)},
                        {"error", describe(error)},
                        {"errorMsg", describe(errorMsg)},
                        {"errorCode", describe(errorCode)},
                        {"audioTranscription", describe(audioTranscription)},
                    });
}

} // namespace vantoro
