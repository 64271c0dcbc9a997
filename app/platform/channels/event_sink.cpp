#include "platform/channels/event_sink.h"

#include "platform/channels/standard_method_codec.h"

namespace vantoro {

EventSink::EventSink(BinaryMessenger& messenger, QString channel, std::shared_ptr<Generation> streams)
    : m_messenger(&messenger)
    , m_channel(std::move(channel))
    , m_streams(std::move(streams))
    , m_stream(m_streams->next())
{
}

void EventSink::success(const QVariant& event) const
{
    if (isActive())
        send(StandardMethodCodec::encodeSuccessEnvelope(event));
}

void EventSink::error(const QString& code, const std::optional<QString>& message, const QVariant& details) const
{
    if (isActive())
        send(StandardMethodCodec::encodeErrorEnvelope(code, message, details));
}

void EventSink::endOfStream() const
{
    if (!isActive())
        return;
    m_streams->invalidate();
    send({});
}

bool EventSink::isActive() const
{
    return m_streams->isCurrent(m_stream);
}

void EventSink::send(QByteArray message) const
{
    // Nobody awaits an event's acknowledgement; the task ends on its own once delivered.
    static_cast<void>(m_messenger->send(m_channel, std::move(message)));
}

} // namespace vantoro
