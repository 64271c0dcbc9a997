/*
 * Takes each TCP connection through TLS and the web socket upgrade, then hands the web socket out
 * through opened(). A visitor entry follows the connection from its arrival until it pairs or
 * disconnects, and these entries are what the limit per address counts. The receiver reports the
 * hello's outcome through paired() or helloFailed(), which feed the backoff that
 * incomingConnection consults.
 */
#include "platform/pc_relay/pc_relay_front_door.h"

#include <QNetworkProxy>
#include <QSslSocket>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>

#include <algorithm>

namespace vantoro {

namespace {

using namespace std::chrono_literals;

constexpr auto kUpgradeLimit = 5s;

} // namespace

PcRelayFrontDoor::PcRelayFrontDoor(Clock& clock, QSslConfiguration tls, QObject* parent)
    : QTcpServer(parent)
    , m_clock(&clock)
    , m_tls(std::move(tls))
    , m_upgrades(u"Vantoro"_qs, QWebSocketServer::SecureMode)
{
    setProxy(QNetworkProxy::NoProxy);
    // Only a backstop: the deadline that counts runs on the app's clock.
    m_upgrades.setHandshakeTimeout(kUpgradeLimit);
    // Browsers always name their page's origin; the phone's client never does.
    connect(&m_upgrades, &QWebSocketServer::originAuthenticationRequired, this,
            [](QWebSocketCorsAuthenticator* check) { check->setAllowed(check->origin().isEmpty()); });
    connect(&m_upgrades, &QWebSocketServer::newConnection, this, &PcRelayFrontDoor::upgraded);
}

PcRelayFrontDoor::~PcRelayFrontDoor()
{
    // The list is emptied and the signals are cut before aborting, so these disconnects cannot
    // call left() during teardown. Upgraded sockets are left to their web sockets.
    for (const auto& visitor : std::exchange(m_visitors, {})) {
        if (visitor->socket && !visitor->webSocket) {
            visitor->socket->disconnect(this);
            visitor->socket->abort();
        }
    }
}

void PcRelayFrontDoor::incomingConnection(qintptr descriptor)
{
    std::erase_if(m_visitors, [](const auto& each) { return !each->socket; });
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        socket->deleteLater();
        return;
    }
    const QHostAddress peer = socket->peerAddress();
    // Checked before the new visitor is listed and before TLS, so a fifth connection from one
    // address is aborted without a handshake while four are still listed.
    if (m_backoff.blocks(peer, m_clock->elapsedMs()) || visitorsFrom(peer) >= kUnpairedPerPeer) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // The deadline's callback may find the socket already destroyed, so it holds a pointer that
    // turns null by itself.
    const QPointer<QSslSocket> guarded(socket);
    m_visitors.push_back(std::make_unique<Visitor>(Visitor{
        .peer = peer,
        .socket = guarded,
        .webSocket = nullptr,
        .deadline = m_clock->startTimer(kUpgradeLimit, false,
                                        [guarded] {
                                            if (guarded)
                                                guarded->abort();
                                        }),
    }));
    connect(socket, &QSslSocket::encrypted, this, [this, socket] { m_upgrades.handleConnection(socket); });
    connect(socket, &QSslSocket::disconnected, this, [this, socket] { left(socket); });
    // A failed handshake or a damaged record leaves nothing to talk about.
    connect(socket, &QSslSocket::errorOccurred, socket, &QSslSocket::abort);
    // The configuration has to be set before encryption starts, and the signals above are
    // connected first so that none is missed.
    socket->setSslConfiguration(m_tls);
    socket->startServerEncryption();
}

void PcRelayFrontDoor::upgraded()
{
    while (m_upgrades.hasPendingConnections()) {
        QWebSocket* webSocket = m_upgrades.nextPendingConnection();
        // The web socket does not expose the TCP socket beneath it, so the two are matched by peer
        // address and port; the address alone could fit several connections.
        const auto visitor = std::find_if(m_visitors.begin(), m_visitors.end(), [webSocket](const auto& each) {
            return each->socket && !each->webSocket && each->socket->peerPort() == webSocket->peerPort()
                && each->peer == webSocket->peerAddress();
        });
        if (visitor == m_visitors.end()) {
            webSocket->abort();
            webSocket->deleteLater();
            continue;
        }
        (*visitor)->webSocket = webSocket;
        (*visitor)->deadline.reset();
        // The socket now lives and dies with its web socket.
        (*visitor)->socket->setParent(webSocket);
        // A receiver may call paired() at once, which erases the entry, so `visitor` must not be
        // used after this.
        emit opened(webSocket);
    }
}

void PcRelayFrontDoor::paired(const QWebSocket* socket)
{
    const Visitor* visitor = visitorOf(socket);
    if (!visitor)
        return;
    // The peer is read from the entry before it is erased. Once it is gone, the socket's later
    // disconnect finds nothing to do in left().
    m_backoff.paired(visitor->peer);
    std::erase_if(m_visitors, [visitor](const auto& each) { return each.get() == visitor; });
}

// Has to be called while the socket is still listed, or the failure is not recorded. The entry
// stays and counts until the socket disconnects.
void PcRelayFrontDoor::helloFailed(const QWebSocket* socket)
{
    if (const Visitor* visitor = visitorOf(socket))
        m_backoff.failed(visitor->peer, m_clock->elapsedMs());
}

void PcRelayFrontDoor::left(const QSslSocket* socket)
{
    const auto visitor = std::find_if(m_visitors.begin(), m_visitors.end(),
                                      [socket](const auto& each) { return each->socket == socket; });
    if (visitor == m_visitors.end())
        return;
    // Before its upgrade the socket is the door's; after it, its web socket's.
    if (!(*visitor)->webSocket)
        (*visitor)->socket->deleteLater();
    m_visitors.erase(visitor);
}

// Must not be given null: an entry awaiting its upgrade has a null web socket and would match.
PcRelayFrontDoor::Visitor* PcRelayFrontDoor::visitorOf(const QWebSocket* webSocket)
{
    const auto visitor = std::find_if(m_visitors.begin(), m_visitors.end(),
                                      [webSocket](const auto& each) { return each->webSocket == webSocket; });
    return visitor == m_visitors.end() ? nullptr : visitor->get();
}

qsizetype PcRelayFrontDoor::visitorsFrom(const QHostAddress& peer) const
{
    return std::count_if(m_visitors.cbegin(), m_visitors.cend(),
                         [&peer](const auto& each) { return each->peer == peer && each->socket; });
}

} // namespace vantoro
