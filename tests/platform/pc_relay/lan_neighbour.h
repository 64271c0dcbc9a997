#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

#include <memory>
#include <vector>

class QSslSocket;

namespace vantoro::test {

// A machine beside the desktop on the network, at 127.0.0.2, that opens connections to the relay
// on 127.0.0.1 and misbehaves on each in one way. It checks no certificate.
class LanNeighbour final : public QObject {
public:
    enum class Move {
        closeBeforeTls,
        stayIdle,
        // TLS and the web socket upgrade, then nothing.
        openWebSocket,
        sendWrongHello,
    };

    // What one connection saw.
    struct Visit {
        bool encrypted = false;
        bool upgraded = false;
        // The relay's frames after the upgrade, unparsed.
        QByteArray frames;
        bool ended = false;
    };

    explicit LanNeighbour(quint16 relayPort);
    ~LanNeighbour() override;

    // Opens one connection and returns its number.
    int open(Move move);
    // Keeps `inFlight` connections going, opening another as one ends, until `total` were opened.
    void keepOpening(Move move, int inFlight, int total);

    [[nodiscard]] const Visit& visit(int number) const;
    [[nodiscard]] int opened() const { return static_cast<int>(m_connections.size()); }
    [[nodiscard]] int ended() const;
    [[nodiscard]] int upgraded() const;
    [[nodiscard]] int answeredFailed() const;

private:
    struct Connection;
    void onEnded(Connection& connection);

    quint16 m_relayPort;
    std::vector<std::unique_ptr<Connection>> m_connections;
    int m_refillUntil = 0;
};

} // namespace vantoro::test
