#pragma once

#include "platform/pc_relay/pc_relay_hello_backoff.h"
#include "utils/clock.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QWebSocketServer>

#include <memory>
#include <vector>

class QSslSocket;
class QWebSocket;

namespace vantoro {

// Takes the relay's TCP connections itself, so a neighbour on the network can neither wear out
// the listener nor crowd out the phone: a few connections per peer address may be on their way
// to a pairing at a time, TLS and the web socket upgrade get 5 s, and a peer whose hello failed
// is turned away before TLS for a while.
class PcRelayFrontDoor final : public QTcpServer {
    Q_OBJECT

public:
    static constexpr int kUnpairedPerPeer = 4;

    // `clock` must outlive the door.
    PcRelayFrontDoor(Clock& clock, QSslConfiguration tls, QObject* parent = nullptr);
    ~PcRelayFrontDoor() override;

    // The socket proved the pairing: it no longer counts against its peer.
    void paired(const QWebSocket* socket);
    // The socket's hello failed: its peer waits before its next connection.
    void helloFailed(const QWebSocket* socket);

signals:
    // A web socket that has yet to prove the pairing; the receiver owns it.
    void opened(QWebSocket* socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Visitor {
        QHostAddress peer;
        QPointer<QSslSocket> socket;
        QPointer<QWebSocket> webSocket;
        std::unique_ptr<TimerHandle> deadline;
    };

    void upgraded();
    void left(const QSslSocket* socket);
    [[nodiscard]] Visitor* visitorOf(const QWebSocket* webSocket);
    [[nodiscard]] qsizetype visitorsFrom(const QHostAddress& peer) const;

    Clock* m_clock;
    QSslConfiguration m_tls;
    QWebSocketServer m_upgrades;
    PcRelayHelloBackoff m_backoff;
    std::vector<std::unique_ptr<Visitor>> m_visitors;
};

} // namespace vantoro
