/*
 * Plays a client that opens connections to a relay port from a second loopback address and behaves
 * as told. A connection goes from TCP to TLS, then to a WebSocket upgrade and, for one move, a
 * hello message; other moves stop it earlier. Signals drive these steps, and what happened is kept
 * per connection for the test to read or count. Connections stay in the list after they end, so
 * their numbers remain valid.
 */
#include "lan_neighbour.h"

#include "utils/json.h"

#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslSocket>

#include <algorithm>
#include <array>

namespace vantoro::test {

namespace {

const QHostAddress kNeighbourAddress(u"127.0.0.2"_qs);

// A client's frames are masked.
QByteArray maskedTextFrame(const QByteArray& payload)
{
    constexpr std::array<char, 4> kMask{0x11, 0x22, 0x33, 0x44};
    QByteArray frame(1, static_cast<char>(0x81));
    // Up to 125 the length fits in the second byte next to the mask bit 0x80. Above that, 126
    // announces two big-endian length bytes, so 300 becomes fe 01 2c. Payloads above 65535 do not
    // fit this form.
    if (payload.size() < 126) {
        frame.append(static_cast<char>(0x80 | payload.size()));
    } else {
        frame.append(static_cast<char>(0x80 | 126));
        frame.append(static_cast<char>((payload.size() >> 8) & 0xff));
        frame.append(static_cast<char>(payload.size() & 0xff));
    }
    frame.append(kMask.data(), kMask.size());
    // The four mask bytes repeat, so byte 5, counted from 0, is combined with 0x22.
    for (qsizetype i = 0; i < payload.size(); ++i)
        frame.append(static_cast<char>(payload[i] ^ kMask.at(static_cast<std::size_t>(i % 4))));
    return frame;
}

QByteArray wrongHello()
{
    return QByteArray::fromStdString(
        Json{{"action", "hello"}, {"protocol_version", 2}, {"purpose", "written_test"}, {"token", std::string(43, 'w')}}
            .dump());
}

} // namespace

struct LanNeighbour::Connection {
    std::unique_ptr<QSslSocket> socket = std::make_unique<QSslSocket>();
    Move move = Move::stayIdle;
    Visit visit;
    QByteArray head;
};

LanNeighbour::LanNeighbour(quint16 relayPort)
    : m_relayPort(relayPort)
{
}

LanNeighbour::~LanNeighbour()
{
    // A socket may still signal while it is destroyed. Cutting the links first keeps onEnded from
    // running on a half-destroyed neighbour and opening new connections.
    for (const auto& connection : m_connections)
        connection->socket->disconnect(this);
}

int LanNeighbour::open(Move move)
{
    // Held by pointer so that the address stays the same when the vector grows, as the handlers
    // below keep a reference to it.
    m_connections.push_back(std::make_unique<Connection>());
    Connection& connection = *m_connections.back();
    connection.move = move;
    QSslSocket* socket = connection.socket.get();
    socket->setProxy(QNetworkProxy::NoProxy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(tls);
    // An idle connection stays on plain TCP and does not start TLS.
    connect(socket, &QSslSocket::connected, this, [&connection] {
        if (connection.move == Move::closeBeforeTls)
            connection.socket->abort();
        else if (connection.move != Move::stayIdle)
            connection.socket->startClientEncryption();
    });
    connect(socket, &QSslSocket::encrypted, this, [this, &connection] {
        connection.visit.encrypted = true;
        connection.socket->write("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_relayPort)
                                 + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    });
    connect(socket, &QSslSocket::readyRead, this, [&connection] {
        const QByteArray chunk = connection.socket->readAll();
        if (connection.visit.upgraded) {
            connection.visit.frames += chunk;
            return;
        }
        // The answer can arrive in pieces, so it is collected until the blank line. Bytes behind
        // that line may already be frames and must not be lost.
        connection.head += chunk;
        const qsizetype end = connection.head.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        connection.visit.upgraded = connection.head.startsWith("HTTP/1.1 101");
        connection.visit.frames = connection.head.mid(end + 4);
        if (connection.visit.upgraded && connection.move == Move::sendWrongHello)
            connection.socket->write(maskedTextFrame(wrongHello()));
    });
    connect(socket, &QSslSocket::disconnected, this, [this, &connection] { onEnded(connection); });
    connect(socket, &QSslSocket::errorOccurred, this, [this, &connection] { onEnded(connection); });
    // Binding before connecting fixes the source address the relay sees.
    if (!socket->bind(kNeighbourAddress))
        qFatal("The neighbour cannot use 127.0.0.2");
    socket->connectToHost(QHostAddress::LocalHost, m_relayPort);
    return opened() - 1;
}

void LanNeighbour::keepOpening(Move move, int inFlight, int total)
{
    // The total counts from now: with 3 opened, 4 in flight and a total of 10, 4 open at once and
    // 6 more follow as connections end, up to 13.
    m_refillUntil = opened() + total;
    for (int i = 0; i < inFlight && opened() < m_refillUntil; ++i)
        static_cast<void>(open(move));
}

void LanNeighbour::onEnded(Connection& connection)
{
    // One ending can raise both errorOccurred and disconnected; the second must not open another
    // replacement.
    if (connection.visit.ended)
        return;
    connection.visit.ended = true;
    if (opened() < m_refillUntil)
        static_cast<void>(open(connection.move));
}

const LanNeighbour::Visit& LanNeighbour::visit(int number) const
{
    return m_connections.at(static_cast<std::size_t>(number))->visit;
}

int LanNeighbour::ended() const
{
    return static_cast<int>(std::count_if(m_connections.cbegin(), m_connections.cend(),
                                          [](const auto& connection) { return connection->visit.ended; }));
}

int LanNeighbour::upgraded() const
{
    return static_cast<int>(std::count_if(m_connections.cbegin(), m_connections.cend(),
                                          [](const auto& connection) { return connection->visit.upgraded; }));
}

int LanNeighbour::answeredFailed() const
{
    // Server frames are not masked, so the text can be found in the raw bytes without parsing
    // frames.
    return static_cast<int>(std::count_if(m_connections.cbegin(), m_connections.cend(), [](const auto& connection) {
        return connection->visit.frames.contains("authentication_failed");
    }));
}

} // namespace vantoro::test
