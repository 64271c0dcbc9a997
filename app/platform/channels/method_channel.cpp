/*
 * Turns method calls into messages and replies into results, and the reverse for calls that
 * arrive. Going out, invokeMethod passes copies to invoke, which encodes, awaits the messenger and
 * decodes the envelope. Coming in, the registered lambda runs answer, which decodes, awaits the
 * handler and encodes its outcome. A reply without bytes means "not implemented" on both paths.
 */
#include "platform/channels/method_channel.h"

#include "platform/channels/platform_exception.h"
#include "platform/channels/standard_method_codec.h"

namespace vantoro {

namespace {

// Free coroutines taking everything by value: nothing they touch belongs to a channel handle.
QCoro::Task<Result<QVariant>> invoke(BinaryMessenger* messenger, QString channel, QString method, QVariant arguments)
{
    const auto call = StandardMethodCodec::encodeMethodCall(method, arguments);
    if (const Error* failed = call.error())
        co_return *failed;
    const BinaryMessenger::Reply reply = co_await messenger->send(channel, call.value());
    // A missing handler and one that answered notImplemented look the same here: both arrive as no
    // reply.
    if (!reply)
        co_return Error{makeFailure<MissingPluginException>(method, channel)};
    co_return StandardMethodCodec::decodeEnvelope(*reply);
}

QCoro::Task<BinaryMessenger::Reply> answer(MethodChannel::Handler handler, QByteArray message)
{
    const auto call = StandardMethodCodec::decodeMethodCall(message);
    // Answered with an envelope, because returning nothing would reach the caller as a missing
    // plugin.
    if (const Error* failed = call.error())
        co_return StandardMethodCodec::encodeErrorEnvelope(u"bad_message"_qs, failed->error->toString(), {});
    const MethodResult result = co_await handler(call.value());
    if (const QVariant* value = result.value())
        co_return StandardMethodCodec::encodeSuccessEnvelope(*value);
    if (const PlatformException* error = result.exception())
        co_return StandardMethodCodec::encodeErrorEnvelope(error->code(), error->message(), error->details());
    // With neither a value nor an exception, the result is notImplemented.
    co_return std::nullopt;
}

} // namespace

MethodChannel::MethodChannel(QString name, BinaryMessenger& messenger)
    : m_name(std::move(name))
    , m_messenger(&messenger)
{
}

QCoro::Task<Result<QVariant>> MethodChannel::invokeMethod(QString method, QVariant arguments) const
{
    return invoke(m_messenger, m_name, std::move(method), std::move(arguments));
}

void MethodChannel::setMethodCallHandler(Handler handler)
{
    if (!handler) {
        m_messenger->setMessageHandler(m_name, {});
        return;
    }
    // The call holds its own copy of the handler, so replacing it mid-call is safe.
    m_messenger->setMessageHandler(
        m_name, [handler = std::move(handler)](QByteArray message) { return answer(handler, std::move(message)); });
}

} // namespace vantoro
