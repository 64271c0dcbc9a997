#include "platform/channels/binary_messenger.h"

namespace vantoro {

void BinaryMessenger::sendEvent(const QString& channel, ChannelEvent event)
{
    // Nobody awaits an event's acknowledgement; the task ends on its own once delivered.
    static_cast<void>(send(channel, encodeChannelEvent(event)));
}

void BinaryMessenger::setEventHandler(const QString& channel, EventHandler handler)
{
    if (!handler) {
        setMessageHandler(channel, {});
        return;
    }
    setMessageHandler(channel, [handler = std::move(handler)](QByteArray message) -> QCoro::Task<Reply> {
        handler(decodeChannelEvent(message));
        co_return QByteArray();
    });
}

} // namespace vantoro
