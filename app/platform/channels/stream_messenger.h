#pragma once

#include "platform/channels/binary_messenger.h"
#include "utils/completer.h"

#include <QByteArray>
#include <QHash>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>

namespace vantoro {

// Carries the channels over a local socket to another process, such as one end of a socket
// pair shared with a child. Each frame is a 32-bit big-endian length and values of the
// standard codec; a frame that is too long or malformed ends the connection.
class StreamMessenger final : public QObject, public BinaryMessenger {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxFrameSize = qsizetype{8} * 1024 * 1024;

    // Ends when `socket` closes on either side; the socket must outlive the messenger.
    explicit StreamMessenger(QLocalSocket& socket, QObject* parent = nullptr);
    ~StreamMessenger() override;

    [[nodiscard]] QCoro::Task<Reply> send(QString channel, QByteArray message) override;
    void setMessageHandler(const QString& channel, Handler handler) override;

    // Stops reading and answers every waiting sender with "nobody answered".
    void close();
    [[nodiscard]] bool isOpen() const { return !m_closed; }

signals:
    void closed();

private:
    void readFrames();
    void handleFrame(const QByteArray& frame);
    bool writeFrame(qint64 kind, qint64 serial, const QString& channel, const QVariant& message);

    QPointer<QLocalSocket> m_device;
    QByteArray m_buffer;
    QHash<QString, Handler> m_handlers;
    QHash<qint64, Completer<Reply>> m_waiting;
    qint64 m_nextSerial = 1;
    bool m_closed = false;
};

} // namespace vantoro
