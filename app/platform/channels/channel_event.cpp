/*
 * Maps stream events to bytes and back. A PlatformException keeps its code, message and details on
 * the way; another failure is reduced to its text under the code "error".
 */
#include "platform/channels/channel_event.h"

#include "platform/channels/platform_exception.h"
#include "platform/channels/standard_method_codec.h"

namespace vantoro {

QByteArray encodeChannelEvent(const ChannelEvent& event)
{
    if (!event)
        return {};
    if (const auto* value = event->ok())
        return StandardMethodCodec::encodeSuccessEnvelope(value->value);
    const Failure& failure = event->error()->error;
    if (const auto* platform = dynamic_cast<const PlatformException*>(failure.get()))
        return StandardMethodCodec::encodeErrorEnvelope(platform->code(), platform->message(), platform->details());
    return StandardMethodCodec::encodeErrorEnvelope(u"error"_qs, failure->toString(), {});
}

ChannelEvent decodeChannelEvent(const QByteArray& message)
{
    // Tested before decoding, since an empty message means the end and not a broken envelope.
    if (message.isEmpty())
        return std::nullopt;
    return StandardMethodCodec::decodeEnvelope(message);
}

} // namespace vantoro
