#pragma once

#include "platform/channels/channel_event.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace vantoro {

// Carries encoded messages between one UI instance and the host, by channel name.
// A reply of none means nobody handles that channel.
class BinaryMessenger {
public:
    using Reply = std::optional<QByteArray>;
    using Handler = std::function<QCoro::Task<Reply>(QByteArray message)>;
    using EventHandler = std::function<void(ChannelEvent event)>;

    virtual ~BinaryMessenger() = default;

    // Delivers `message` to the other side's handler of `channel`, later on the event loop.
    [[nodiscard]] virtual QCoro::Task<Reply> send(QString channel, QByteArray message) = 0;
    // An empty handler removes the channel's handler.
    virtual void setMessageHandler(const QString& channel, Handler handler) = 0;

    // The events of event streams, delivered like a `send` on `channel` and in order with
    // them. Here they go as encoded messages, as they must between processes; a messenger
    // within one process may hand them over as they are.
    virtual void sendEvent(const QString& channel, ChannelEvent event);
    // Receives the events sent on `channel`; an empty handler removes it, and the channel's
    // message handler with it.
    virtual void setEventHandler(const QString& channel, EventHandler handler);

protected:
    BinaryMessenger() = default;
};

} // namespace vantoro
