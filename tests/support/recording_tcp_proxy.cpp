/*
 * Accepts each client, opens a matching connection to the target port and passes bytes between the
 * two through Qt signals, so the event loop must run for anything to move. All connections feed
 * the same recording and the same byte count.
 */
#include "support/recording_tcp_proxy.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <stdexcept>

namespace vantoro::test {

// Held on the heap: the signal handlers keep raw pointers into it, which must survive growth of
// the vector.
struct RecordingTcpProxy::Pair {
    std::unique_ptr<QTcpSocket> client;
    QTcpSocket target;
    QByteArray waiting; // from the client before the target connected
};

RecordingTcpProxy::RecordingTcpProxy(quint16 targetPort)
    : m_targetPort(targetPort)
{
    if (!m_listener.listen(QHostAddress::LocalHost))
        throw std::runtime_error("RecordingTcpProxy cannot listen on 127.0.0.1");
    connect(&m_listener, &QTcpServer::newConnection, this, &RecordingTcpProxy::accept);
}

RecordingTcpProxy::~RecordingTcpProxy() = default;

void RecordingTcpProxy::accept()
{
    while (QTcpSocket* incoming = m_listener.nextPendingConnection()) {
        // The listener parents its pending sockets; without this, both it and the unique_ptr would
        // own the socket.
        incoming->setParent(nullptr);
        auto pair = std::make_unique<Pair>();
        pair->client.reset(incoming);
        Pair* raw = pair.get();
        QTcpSocket* client = raw->client.get();
        QTcpSocket* target = &raw->target;
        // Keeps an application-wide proxy setting from rerouting this loopback connection.
        target->setProxy(QNetworkProxy::NoProxy);
        auto toTarget = [this, raw](QByteArray chunk) {
            if (alterToTarget)
                alterToTarget(chunk, m_bytesToTarget);
            // Counted after the change, so offsets follow altered sizes: a first chunk of 10 bytes
            // grown to 12 puts the next at 12.
            m_bytesToTarget += chunk.size();
            m_recorded += chunk;
            if (raw->target.state() == QAbstractSocket::ConnectedState)
                raw->target.write(chunk);
            else
                raw->waiting += chunk;
        };
        connect(client, &QTcpSocket::readyRead, this, [client, toTarget] { toTarget(client->readAll()); });
        connect(target, &QTcpSocket::connected, this, [raw] { raw->target.write(std::exchange(raw->waiting, {})); });
        connect(target, &QTcpSocket::readyRead, this, [this, client, target] {
            const QByteArray chunk = target->readAll();
            m_recorded += chunk;
            client->write(chunk);
        });
        connect(client, &QTcpSocket::disconnected, this, [target] { target->disconnectFromHost(); });
        connect(target, &QTcpSocket::disconnected, this, [client] { client->disconnectFromHost(); });
        target->connectToHost(QHostAddress::LocalHost, m_targetPort);
        m_pairs.push_back(std::move(pair));
    }
}

} // namespace vantoro::test
