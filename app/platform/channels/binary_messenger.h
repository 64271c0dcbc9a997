#pragma once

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

    virtual ~BinaryMessenger() = default;

    // Delivers `message` to the other side's handler of `channel`, later on the event loop.
    [[nodiscard]] virtual QCoro::Task<Reply> send(QString channel, QByteArray message) = 0;
    // An empty handler removes the channel's handler.
    virtual void setMessageHandler(const QString& channel, Handler handler) = 0;

protected:
    BinaryMessenger() = default;
};

} // namespace vantoro
