/*
 * Turns relay messages into JSON text and back. The hello and the screenshot request name their
 * kind under `action`; the frames that answer them use `type`, and parseEvent picks its reader by
 * that member alone. Audio is encrypted and then written as Base64, while a screenshot arrives as
 * Base64 and has its characters shifted. Both ends need equal settings, or audio and images cannot
 * be read back.
 */
#include "platform/pc_relay/pc_relay_codec.h"

#include "platform/pc_relay/pc_relay_audio_cipher.h"
#include "utils/bounded_json.h"
#include "utils/format_error.h"

namespace vantoro {

namespace {

// Shifted characters wrap around within 0 to 255.
constexpr int kCodeUnitRange = 256;

QString textOf(const Json& frame)
{
    return QString::fromStdString(frame.dump());
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The member as text, when it is a JSON string.
std::optional<QString> textMember(const Json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

// Missing, not a string and empty all read as none, so an empty request id counts as no id.
std::optional<QString> nonEmptyTextMember(const Json& object, const char* key)
{
    std::optional<QString> text = textMember(object, key);
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

// Both members are required, and an unknown purpose drops the frame. The version is passed on
// without being compared with the purpose.
std::optional<PcRelayEvent> readyFrom(const Json& object)
{
    const auto version = object.find("protocol_version");
    const std::optional<QString> purposeText = textMember(object, "purpose");
    const auto purpose = purposeText ? pcRelayWirePurposeFromWireValue(*purposeText) : std::nullopt;
    if (version == object.end() || !version->is_number_integer() || !purpose)
        return std::nullopt;
    return PcRelayReadyEvent{.protocolVersion = version->get<int>(), .purpose = *purpose};
}

// The event carries no data, yet a frame lacking its action or a non-empty request id is not taken
// as an ack.
std::optional<PcRelayEvent> ackFrom(const Json& object)
{
    if (!textMember(object, "action") || !nonEmptyTextMember(object, "request_id"))
        return std::nullopt;
    return PcRelayAckEvent{};
}

// Code and message must be present but may be empty; the request id is optional.
std::optional<PcRelayEvent> errorFrom(const Json& object)
{
    std::optional<QString> code = textMember(object, "code");
    std::optional<QString> message = textMember(object, "message");
    if (!code || !message)
        return std::nullopt;
    return PcRelayErrorEvent{
        .code = std::move(*code),
        .message = std::move(*message),
        .requestId = nonEmptyTextMember(object, "request_id"),
    };
}

} // namespace

PcRelayCodec::PcRelayCodec(PcRelayFrameSettings settings)
    : m_settings(std::move(settings))
{
}

Result<QString> PcRelayCodec::encodeHello(const PcRelayPairingInfo& info) const
{
    if (info.protocolVersion != protocolVersion(info.purpose) || info.token.isEmpty())
        return formatError(u"Secure PC relay pairing information required"_qs);
    Json frame;
    frame["action"] = "hello";
    frame["protocol_version"] = info.protocolVersion;
    frame["purpose"] = utf8(wireValue(info.purpose));
    frame["token"] = utf8(info.token);
    return Ok{textOf(frame)};
}

QString PcRelayCodec::encodeScreenshotRequest(const QString& requestId) const
{
    Json frame;
    frame["action"] = "screenshot";
    if (!requestId.isEmpty())
        frame["request_id"] = utf8(requestId);
    return textOf(frame);
}

QString PcRelayCodec::encodeReady(int protocolVersion, PcRelayWirePurpose purpose) const
{
    Json frame;
    frame["type"] = "ready";
    frame["protocol_version"] = protocolVersion;
    frame["purpose"] = utf8(wireValue(purpose));
    return textOf(frame);
}

// `requestId` must not be empty if parseEvent is to read the frame, because ackFrom drops an ack
// without one.
QString PcRelayCodec::encodeAck(const QString& action, const QString& requestId) const
{
    Json frame;
    frame["type"] = "ack";
    frame["action"] = utf8(action);
    frame["request_id"] = utf8(requestId);
    return textOf(frame);
}

QString PcRelayCodec::encodeError(const QString& code, const QString& message,
                                  const std::optional<QString>& requestId) const
{
    Json frame;
    frame["type"] = "error";
    frame["code"] = utf8(code);
    frame["message"] = utf8(message);
    if (requestId && !requestId->isEmpty())
        frame["request_id"] = utf8(*requestId);
    return textOf(frame);
}

// `type` has to be a name pcRelayCommandTypeFromAction knows, or parseEvent will not read the
// frame as a screenshot.
QString PcRelayCodec::encodeScreenshotMessage(const QString& imageBase64, const std::optional<QString>& requestId,
                                              const QString& type) const
{
    Json frame;
    frame["type"] = utf8(type);
    frame["message"] = utf8(shiftBase64Encode(imageBase64));
    if (requestId && !requestId->isEmpty())
        frame["request_id"] = utf8(*requestId);
    return textOf(frame);
}

// Twenty bytes of audio become 32 of cipher text and then 44 Base64 characters.
QString PcRelayCodec::encodeAudioMessage(PcRelayAudioType type, const QByteArray& bytes) const
{
    Json frame;
    frame["type"] = utf8(wireType(type));
    frame["message"] = encryptAudio(bytes).toBase64().toStdString();
    return textOf(frame);
}

Result<std::optional<PcRelayEvent>> PcRelayCodec::parseEvent(const QString& message) const
{
    const Result<Json> decoded = parseBoundedJson(message.toUtf8(), u"A PC relay frame");
    if (decoded.error())
        return *decoded.error();
    const Json& object = decoded.value();
    if (!object.is_object())
        return Ok{};
    const std::optional<QString> type = textMember(object, "type");
    if (!type)
        return Ok{};
    // An incomplete ready, ack or error frame gives a successful result with no event, the same as
    // an unknown type.
    if (*type == u"ready"_qs)
        return Ok{readyFrom(object)};
    if (*type == u"ack"_qs)
        return Ok{ackFrom(object)};
    if (*type == u"error"_qs)
        return Ok{errorFrom(object)};
    if (const auto audioType = pcRelayAudioTypeFromWireType(*type)) {
        const std::optional<QString> payload = nonEmptyTextMember(object, "message");
        if (!payload)
            return Ok{};
        // Without the abort option Qt skips characters outside the Base64 alphabet, and the damage
        // would show only as a cipher failure, if at all.
        const auto cipher = QByteArray::fromBase64Encoding(payload->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!cipher)
            return formatError(u"A relayed audio frame is not Base64"_qs);
        Result<QByteArray> plain = decryptAudio(*cipher);
        if (plain.error())
            return *plain.error();
        return Ok{std::optional<PcRelayEvent>(PcRelayAudioEvent{.type = *audioType, .bytes = plain.value()})};
    }
    if (pcRelayCommandTypeFromAction(*type)) {
        const auto found = object.find("message");
        // The image is looked for under `data` only when `message` is missing or null. An empty or
        // non-text `message` does not fall back and gives none.
        const char* key = found == object.end() || found->is_null() ? "data" : "message";
        const std::optional<QString> payload = nonEmptyTextMember(object, key);
        if (!payload)
            return Ok{};
        return Ok{std::optional<PcRelayEvent>(PcRelayScreenshotEvent{
            .imageBase64 = shiftBase64Decode(*payload),
            .requestId = nonEmptyTextMember(object, "request_id"),
        })};
    }
    return Ok{};
}

QByteArray PcRelayCodec::encryptAudio(const QByteArray& bytes) const
{
    return encryptPcRelayAudio(bytes, m_settings.audioKey, m_settings.audioIv);
}

Result<QByteArray> PcRelayCodec::decryptAudio(const QByteArray& bytes) const
{
    return decryptPcRelayAudio(bytes, m_settings.audioKey, m_settings.audioIv);
}

// With a shift of 5, `A` (65) becomes `F` (70). Only characters below 256 survive the round trip:
// 321 also becomes 70 and would come back as 65.
QString PcRelayCodec::shiftBase64Encode(const QString& text) const
{
    QString shifted(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        shifted[i] = QChar(static_cast<char16_t>((text[i].unicode() + m_settings.screenshotShift) % kCodeUnitRange));
    return shifted;
}

// Adding 256 first keeps the difference from going negative: with a shift of 5, 70 gives 321 and
// then 65, and 2 gives 253.
QString PcRelayCodec::shiftBase64Decode(const QString& text) const
{
    QString shifted(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        shifted[i] = QChar(static_cast<char16_t>((text[i].unicode() + kCodeUnitRange - m_settings.screenshotShift)
                                                 % kCodeUnitRange));
    return shifted;
}

} // namespace vantoro
