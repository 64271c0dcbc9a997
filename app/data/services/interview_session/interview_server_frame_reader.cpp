/*
 * Parses each incoming frame as JSON and picks a reader by its "type": ready signal, error,
 * streamed transcript or, for everything else, the service envelope. The helpers read fields
 * leniently, turning scalars into trimmed text, while structural faults travel up as errors that
 * the public entry point turns into error events. Only transcripts depend on earlier frames,
 * through the table of open utterance ids, so frames must be fed to one reader in the order they
 * arrive.
 */
#include "data/services/interview_session/interview_server_frame_reader.h"

#include "utils/bounded_json.h"
#include "utils/json_object_reader.h"
#include "utils/json_scalar_text.h"

namespace vantoro {

namespace {

using Event = InterviewSessionTransportEvent;

Error formatFailure(const QString& message)
{
    return Error{makeFailure<FormatException>(message)};
}

// The member, or null when it is missing.
const Json* member(const Json& object, const char* key)
{
    // A key holding JSON null still gives a non-null pointer, so callers that treat null as absent
    // have to test for it themselves.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The scalar's text; the empty text for a missing value, null, an array or an object.
QString wireString(const Json* value)
{
    return value ? jsonScalarText(*value) : QString();
}

// An integer, a number cut to its integer part, or a text holding a decimal integer.
std::optional<qint64> looseInteger(const Json* value)
{
    if (!value)
        return std::nullopt;
    // Text must be a whole decimal integer: "42" gives 42 and "42.9" gives none, whereas the
    // number 42.9 is cut to 42.
    if (!value->is_string())
        return JsonObjectReader::truncatedInteger(*value);
    bool ok = false;
    const qint64 parsed = wireString(value).toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return parsed;
}

struct TranslatedText {
    QString text{};
    QString translation{};
};

// Some servers nest the transcript and its translation as a JSON object inside the text.
TranslatedText normalizeTranslatedText(const Json* value, const Json* translationValue)
{
    TranslatedText result{.text = wireString(value).trimmed(), .translation = wireString(translationValue).trimmed()};
    // A cheap test that spares ordinary text a parse. Text that merely looks like an object, such
    // as "{laughs}", fails the parse and is kept as it is.
    if (!result.text.startsWith(u'{') || !result.text.endsWith(u'}'))
        return result;
    const Result<Json> parsed = parseBoundedJson(result.text.toUtf8(), u"A nested text");
    if (parsed.error())
        return result;
    const Json& nested = parsed.value();
    if (!nested.is_object() || (!nested.contains("transcript") && !nested.contains("translation")))
        return result;
    result.text = wireString(member(nested, "transcript")).trimmed();
    // A translation sent beside the text wins over the nested one. With no outer translation, the
    // text {"transcript":"hi","translation":"你好"} yields "hi" and "你好".
    if (result.translation.isEmpty())
        result.translation = wireString(member(nested, "translation")).trimmed();
    return result;
}

InterviewSessionTransportErrorEvent serverError(const Json& frame)
{
    // Stays unset when the field is missing or null, so the event can tell no code from an empty
    // one. The code also stands in for a blank message: "error" set to "busy" without a message
    // gives the message "busy".
    std::optional<QString> errorCode;
    if (const Json* code = member(frame, "error"); code && !code->is_null())
        errorCode = wireString(code);
    QString message = wireString(member(frame, "message")).trimmed();
    if (message.isEmpty())
        message = errorCode.value_or(QString()).trimmed();
    if (message.isEmpty())
        message = u"WebSocket error"_qs;
    return {.message = message, .errorCode = errorCode};
}

// None when the data carries no text at all.
Result<std::optional<InterviewCopilotMessage>> normalizeMessageData(const Json& data)
{
    const QString id = wireString(member(data, "id")).trimmed();
    // Checked before the texts, so data without an id is an error even when it has nothing to
    // show.
    if (id.isEmpty())
        return formatFailure(u"Server response message id is missing"_qs);
    const TranslatedText question
        = normalizeTranslatedText(member(data, "question"), member(data, "question_translation"));
    const TranslatedText sound = normalizeTranslatedText(member(data, "sound"), member(data, "sound_translation"));
    // Microphone text has no translation field in the message, so one nested inside it is dropped.
    const TranslatedText microphone = normalizeTranslatedText(member(data, "microphone"), nullptr);
    const QString answer = wireString(member(data, "answer")).trimmed();
    if (question.text.isEmpty() && question.translation.isEmpty() && sound.text.isEmpty() && sound.translation.isEmpty()
        && microphone.text.isEmpty() && answer.isEmpty())
        return Ok{};
    return Ok{std::optional(InterviewCopilotMessage{
        .id = id,
        .question = question.text,
        .answer = answer,
        .sound = sound.text,
        .microphone = microphone.text,
        .soundTranslation = sound.translation,
        .questionTranslation = question.translation,
    })};
}

// The service envelope {"code", "msg", "data"}.
Result<Event> readEnvelope(const Json& frame)
{
    const Json* codeValue = member(frame, "code");
    const std::optional<qint64> code = codeValue ? JsonObjectReader::truncatedInteger(*codeValue) : std::nullopt;
    if (!code)
        return formatFailure(u"Server response code is missing"_qs);
    if (*code != 0) {
        // The code is appended to the server's text: "expired" with code 401 reads "expired(401)".
        return Ok{Event(InterviewSessionTransportErrorEvent{
            .message = wireString(member(frame, "msg")) + u'(' + QString::number(*code) + u')', .errorCode = {}})};
    }
    const Json* data = member(frame, "data");
    if (!data || data->is_null())
        return Ok{Event(InterviewSessionTransportErrorEvent{.message = u"Failed to get data"_qs, .errorCode = {}})};
    if (!data->is_object())
        return formatFailure(u"Server response data is not an object"_qs);
    const auto message = normalizeMessageData(*data);
    if (const Error* error = message.error())
        return *error;
    // Valid data with only blank texts is no error; it becomes an ignored event.
    if (!message.value())
        return Ok{Event(InterviewSessionIgnoredEvent{})};
    return Ok{Event(InterviewSessionMessageEvent{.message = *message.value()})};
}

} // namespace

InterviewSessionTransportEvent InterviewServerFrameReader::read(const WebSocketMessage& frame)
{
    // Every failure from the steps below, from a binary frame to a missing message id, ends here
    // as an error event.
    const Result<Event> event = readFrame(frame);
    if (const Error* error = event.error()) {
        return InterviewSessionTransportErrorEvent{.message = u"Failed to process data: "_qs + error->error->toString(),
                                                   .errorCode = {}};
    }
    return event.value();
}

Result<Event> InterviewServerFrameReader::readFrame(const WebSocketMessage& frame)
{
    const QString* text = std::get_if<QString>(&frame);
    if (!text)
        return formatFailure(u"Server response is not text"_qs);
    const Result<Json> parsed = parseBoundedJson(text->toUtf8(), u"Server response");
    if (const Error* error = parsed.error())
        return *error;
    const Json& json = parsed.value();
    if (!json.is_object())
        return formatFailure(u"Server response is not an object"_qs);

    // An envelope without a type reads as empty text and falls through to the last branch. An
    // unknown type goes the same way and gives an error event if it has no code.
    const QString type = wireString(member(json, "type"));
    if (type == u"edge_session_ready")
        return Ok{Event(InterviewSessionReadyEvent{})};
    if (type == u"error")
        return Ok{Event(serverError(json))};
    if (type == u"asr_transcript") {
        if (auto message = readTranscript(json))
            return Ok{Event(InterviewSessionMessageEvent{.message = std::move(*message)})};
        return Ok{Event(InterviewSessionIgnoredEvent{})};
    }
    return readEnvelope(json);
}

std::optional<InterviewCopilotMessage> InterviewServerFrameReader::readTranscript(const Json& frame)
{
    // Normalized because the name is part of the lookup key: "Microphone " and "microphone" must
    // share one utterance.
    const QString channel = wireString(member(frame, "channel")).trimmed().toLower();
    const TranslatedText transcript = normalizeTranslatedText(member(frame, "text"), member(frame, "translation"));
    // Taken before the text is looked at: an empty frame still moves the bookkeeping.
    const QString id = edgeTranscriptId(frame, channel);
    if (transcript.text.isEmpty())
        return std::nullopt;
    // Only this channel fills the microphone field, without a translation; any other name, the
    // empty one included, counts as sound.
    if (channel == u"microphone")
        return InterviewCopilotMessage{.id = id, .microphone = transcript.text};
    return InterviewCopilotMessage{.id = id, .sound = transcript.text, .soundTranslation = transcript.translation};
}

QString InterviewServerFrameReader::edgeTranscriptId(const Json& frame, const QString& channel)
{
    // Unnamed frames share an utterance with those whose channel is "system".
    const QString key = channel.isEmpty() ? u"system"_qs : channel;
    auto current = m_edgeTranscriptIds.find(key);
    if (current == m_edgeTranscriptIds.end()) {
        ++m_edgeTranscriptCounter;
        // The session is read only when an utterance starts, so its id stays fixed whatever later
        // frames carry. A first microphone frame with session 7 and counter 1 gives
        // "edge-asr-7-microphone-1".
        const std::optional<qint64> session = looseInteger(member(frame, "session_id"));
        const QString sessionText = session ? QString::number(*session) : u"session"_qs;
        current = m_edgeTranscriptIds.insert(
            key, u"edge-asr-"_qs + sessionText + u'-' + key + u'-' + QString::number(m_edgeTranscriptCounter));
    }
    // Copied before the entry may be erased, since erasing invalidates the iterator.
    const QString id = *current;
    // The final frame still carries the id; the next frame on the channel starts a new message.
    if (const Json* final = member(frame, "final"); final && final->is_boolean() && final->get<bool>())
        m_edgeTranscriptIds.erase(current);
    return id;
}

} // namespace vantoro
