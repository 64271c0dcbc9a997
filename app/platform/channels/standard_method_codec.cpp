/*
 * Lays encoded values end to end to form method calls and replies. A call is the method name, then
 * the arguments. A reply starts with a kind byte, followed by one value for a success, or by code,
 * message and details for an error. All encoding goes through encodeValues and all decoding
 * through decodeValues, which insists on the exact number of values; the decoders then check the
 * types.
 */
#include "platform/channels/standard_method_codec.h"

#include "platform/channels/platform_exception.h"
#include "platform/channels/standard_message_codec.h"
#include "utils/format_error.h"

#include <QVariantList>

#include <initializer_list>

namespace vantoro {

namespace {

// These are wire values: a success starts with byte 0 and an error with byte 1.
enum class Envelope : char { Success, Error };

// The values are appended after whatever `head` holds, so a kind byte stays in front. On failure
// the partly written array is dropped.
Result<QByteArray> encodeValues(QByteArray head, std::initializer_list<QVariant> values)
{
    for (const QVariant& value : values) {
        if (auto written = StandardMessageCodec::encodeInto(head, value); const Error* failed = written.error())
            return *failed;
    }
    return Ok{std::move(head)};
}

// Exactly `count` values from `offset` to the end of `message`.
Result<QVariantList> decodeValues(const QByteArray& message, qsizetype offset, qsizetype count)
{
    QVariantList values;
    for (qsizetype i = 0; i < count; ++i) {
        // Each call moves `offset` to the start of the next value, and after the last one it shows
        // whether anything is left over.
        auto value = StandardMessageCodec::decodeAt(message, offset);
        if (const Error* failed = value.error())
            return *failed;
        values.append(value.value());
    }
    if (offset != message.size())
        return formatError(u"trailing bytes at byte "_qs + QString::number(offset));
    return Ok{std::move(values)};
}

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

} // namespace

Result<QByteArray> StandardMethodCodec::encodeMethodCall(const QString& method, const QVariant& arguments)
{
    return encodeValues({}, {method, arguments});
}

Result<MethodCall> StandardMethodCodec::decodeMethodCall(const QByteArray& message)
{
    const auto values = decodeValues(message, 0, 2);
    if (const Error* failed = values.error())
        return *failed;
    const QVariantList& parts = values.value();
    // decodeValues has returned exactly two parts, so both indexes exist.
    if (!isText(parts[0]))
        return formatError(u"method name is not text"_qs);
    return Ok{MethodCall{parts[0].toString(), parts[1]}};
}

QByteArray StandardMethodCodec::encodeSuccessEnvelope(const QVariant& value)
{
    const auto envelope = encodeValues(QByteArray(1, static_cast<char>(Envelope::Success)), {value});
    // A value the codec refuses still has to produce a reply, so the caller receives a
    // "bad_result" error in its place.
    if (const Error* failed = envelope.error())
        return encodeErrorEnvelope(u"bad_result"_qs, failed->error->toString(), {});
    return envelope.value();
}

QByteArray StandardMethodCodec::encodeErrorEnvelope(const QString& code, const std::optional<QString>& message,
                                                    const QVariant& details)
{
    // An absent message travels as null and so stays distinct from an empty one, which is text of
    // size 0.
    const auto envelope = encodeValues(QByteArray(1, static_cast<char>(Envelope::Error)),
                                       {code, message ? QVariant(*message) : QVariant(), details});
    // Text always encodes, so the fallback ends here.
    if (const Error* failed = envelope.error())
        return encodeErrorEnvelope(u"bad_result"_qs, failed->error->toString(), {});
    return envelope.value();
}

Result<QVariant> StandardMethodCodec::decodeEnvelope(const QByteArray& envelope)
{
    // The kind byte is read by index below, so an empty array must be turned away first.
    if (envelope.isEmpty())
        return formatError(u"empty reply envelope"_qs);
    switch (static_cast<Envelope>(envelope[0])) {
    case Envelope::Success: {
        const auto values = decodeValues(envelope, 1, 1);
        if (const Error* failed = values.error())
            return *failed;
        return Ok{values.value()[0]};
    }
    case Envelope::Error: {
        const auto values = decodeValues(envelope, 1, 3);
        if (const Error* failed = values.error())
            return *failed;
        const QVariantList& parts = values.value();
        if (!isText(parts[0]))
            return formatError(u"error code is not text"_qs);
        // Null decodes to an invalid QVariant, which marks a message that was left out.
        const bool hasMessage = parts[1].isValid();
        if (hasMessage && !isText(parts[1]))
            return formatError(u"error message is neither text nor null"_qs);
        const std::optional<QString> message = hasMessage ? std::optional(parts[1].toString()) : std::nullopt;
        // A well-formed error reply is returned as an Error just like a malformed one; the
        // exception type tells the caller which it was.
        return Error{makeFailure<PlatformException>(parts[0].toString(), message, parts[2])};
    }
    }
    // Reached for any kind byte other than 0 and 1. The cast prints 0xff as 255 rather than as a
    // negative number.
    return formatError(u"unknown reply envelope kind "_qs + QString::number(static_cast<quint8>(envelope[0])));
}

} // namespace vantoro
