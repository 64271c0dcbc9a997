/*
 * Each sink remembers the number its stream got from a counter it shares with the channel's other
 * streams, and its calls go out only while that number is the current one.
 */
#include "platform/channels/event_sink.h"

#include "platform/channels/platform_exception.h"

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
        m_messenger->sendEvent(m_channel, Ok{event});
}

void EventSink::error(const QString& code, const std::optional<QString>& message, const QVariant& details) const
{
    if (isActive())
        m_messenger->sendEvent(m_channel, Error{makeFailure<PlatformException>(code, message, details)});
}

void EventSink::endOfStream() const
{
    if (!isActive())
        return;
    // Invalidated before the end is sent, so from here on copies of this sink are inactive too.
    m_streams->invalidate();
    m_messenger->sendEvent(m_channel, std::nullopt);
}

bool EventSink::isActive() const
{
    return m_streams->isCurrent(m_stream);
}

} // namespace vantoro
