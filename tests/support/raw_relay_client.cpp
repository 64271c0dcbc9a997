/*
 * Talks to the relay over a WebSocket or a bare TLS socket. Signal handlers note what happened,
 * and the waiting calls poll those notes through `eventually` for up to ten seconds.
 */
#include "support/raw_relay_client.h"

#include "support/eventually.h"

#include <QNetworkProxy>
#include <QSslSocket>

namespace vantoro::test {

using namespace std::chrono_literals;

RawRelayClient::RawRelayClient(const QString& origin)
    : m_socket(origin)
{
    // Keeps a proxy configured for the application out of the connection.
    m_socket.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&m_socket, &QWebSocket::sslErrors, &m_socket, [this] { m_socket.ignoreSslErrors(); });
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket,
                     [this](const QString& text) { m_received.append(text); });
    QObject::connect(&m_socket, &QWebSocket::connected, &m_socket, [this] { m_connected = true; });
    QObject::connect(&m_socket, &QWebSocket::disconnected, &m_socket, [this] { m_closed = true; });
}

bool RawRelayClient::open(const QUrl& address)
{
    m_socket.open(address);
    // A close ends the wait early, so a refused upgrade needn't run into the timeout. Neither flag
    // is reset, so use one client per connection.
    return eventually([this] { return m_connected || m_closed; }, 10s) && m_connected;
}

bool RawRelayClient::waitForTexts(qsizetype count)
{
    // Counts all texts since construction, not just new ones.
    return eventually([this, count] { return m_received.size() >= count || m_closed; }, 10s)
        && m_received.size() >= count;
}

bool RawRelayClient::waitForClose()
{
    return eventually([this] { return m_closed; }, 10s);
}

std::optional<QByteArray> rawTlsExchange(quint16 port, const QByteArray& head)
{
    QSslSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket.connectToHostEncrypted(u"127.0.0.1"_qs, port);
    if (!eventually([&] { return socket.isEncrypted() || socket.state() == QAbstractSocket::UnconnectedState; }, 10s)
        || !socket.isEncrypted())
        return std::nullopt;
    socket.write(head);
    // A line that arrived before the peer closed still counts, as `canReadLine` is asked again
    // after the wait.
    if (!eventually([&] { return socket.canReadLine() || socket.state() == QAbstractSocket::UnconnectedState; }, 10s)
        || !socket.canReadLine())
        return QByteArray();
    return socket.readLine().trimmed();
}

} // namespace vantoro::test
