/*
 * Lets HTTP and WebSocket clients share one local port by sorting connections on their request
 * head. accept watches a new client until the head's closing blank line is buffered, without
 * consuming any of it. The client then changes owner: an upgrade goes to the WebSocket server,
 * anything else to a Relay that opens its own connection to the HTTP service. The choice is made
 * once per connection, so later requests on it go the same way.
 */
#include "support/fake_origin.h"

#include "support/fake_service.h"

#include <QTcpSocket>
#include <QWebSocketServer>

#include <stdexcept>

namespace vantoro::test {

namespace {

// A request head larger than this is no request of the app's.
constexpr qint64 kMaxHeadBytes = 64 * 1024;

bool asksForWebSocket(const QByteArray& head)
{
    // The request line is harmless here, since what precedes a colon in it is not "upgrade".
    // Splitting at '\n' leaves a '\r' on each line, which the contains test tolerates: "Upgrade:
    // WebSocket\r" matches.
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        if (line.left(colon).trimmed().toLower() == "upgrade" && line.mid(colon + 1).toLower().contains("websocket"))
            return true;
    }
    return false;
}

// Pipes one client connection to the HTTP service and back, and goes once both are closed.
class Relay : public QObject {
public:
    Relay(QTcpSocket* client, quint16 httpPort, QObject* parent)
        : QObject(parent)
        , m_client(client)
        , m_upstream(new QTcpSocket(this))
    {
        client->setParent(this);
        // The head is already buffered and will not be signalled again, so it is sent on as soon
        // as the upstream connects. Bytes that come earlier wait in the client's buffer.
        connect(m_upstream, &QTcpSocket::connected, this, [this] { pass(m_client, m_upstream); });
        connect(m_client, &QTcpSocket::readyRead, this, [this] {
            if (m_upstream->state() == QAbstractSocket::ConnectedState)
                pass(m_client, m_upstream);
        });
        connect(m_upstream, &QTcpSocket::readyRead, this, [this] { pass(m_upstream, m_client); });
        connect(m_client, &QTcpSocket::disconnected, this, [this] { closeBoth(); });
        connect(m_upstream, &QTcpSocket::disconnected, this, [this] { closeBoth(); });
        connect(m_upstream, &QTcpSocket::errorOccurred, this, [this] { closeBoth(); });
        m_upstream->connectToHost(QHostAddress::LocalHost, httpPort);
    }

private:
    static void pass(QTcpSocket* from, QTcpSocket* to) { to->write(from->readAll()); }

    void closeBoth()
    {
        // Runs again as each side closes. The rest of the reply is written before the client is
        // told to disconnect, and the relay deletes itself, with both sockets as children, once
        // neither is connected.
        if (m_upstream->bytesAvailable() > 0)
            pass(m_upstream, m_client);
        m_client->disconnectFromHost();
        m_upstream->disconnectFromHost();
        if (m_client->state() == QAbstractSocket::UnconnectedState
            && m_upstream->state() == QAbstractSocket::UnconnectedState)
            deleteLater();
    }

    QTcpSocket* m_client;
    QTcpSocket* m_upstream;
};

} // namespace

FakeOrigin::FakeOrigin(FakeService& http, QWebSocketServer& sockets, quint16 port)
    : m_httpPort(static_cast<quint16>(http.baseUrl().port()))
    , m_sockets(sockets)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error("FakeOrigin cannot listen on 127.0.0.1:" + std::to_string(port) + ": "
                                 + m_server.errorString().toStdString());
    connect(&m_server, &QTcpServer::newConnection, this, &FakeOrigin::accept);
}

FakeOrigin::~FakeOrigin() = default;

QUrl FakeOrigin::baseUrl() const
{
    return QUrl(u"http://127.0.0.1:"_qs + QString::number(m_server.serverPort()));
}

void FakeOrigin::accept()
{
    while (QTcpSocket* client = m_server.nextPendingConnection()) {
        client->setParent(this);
        // The head is only peeked at, so whoever takes the connection reads it whole.
        connect(client, &QTcpSocket::readyRead, this, [this, client] {
            const QByteArray buffered = client->peek(kMaxHeadBytes);
            // An incomplete head waits for the next readyRead; one that fills the peek limit
            // without a blank line is dropped.
            if (!buffered.contains("\r\n\r\n")) {
                if (buffered.size() >= kMaxHeadBytes)
                    client->abort();
                return;
            }
            // Drops both of this object's handlers, so later bytes do not come back here and the
            // new owner alone decides when the socket is deleted.
            client->disconnect(this);
            if (asksForWebSocket(buffered.left(buffered.indexOf("\r\n\r\n")))) {
                // As a socket the server accepted itself: its own until the server goes.
                client->setParent(&m_sockets);
                m_sockets.handleConnection(client);
                return;
            }
            new Relay(client, m_httpPort, this);
        });
        connect(client, &QTcpSocket::disconnected, this, [client] { client->deleteLater(); });
    }
}

} // namespace vantoro::test
