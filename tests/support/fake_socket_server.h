#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <QWebSocketServer>

#include <memory>
#include <vector>

class QWebSocket;

namespace vantoro::test {

// A WebSocket endpoint on 127.0.0.1 that records each opening handshake and the frames it
// receives, greets every connection with scripted text frames, and sends or closes on the
// test's demand. Runs on the test's event loop.
class FakeSocketServer : public QObject {
    Q_OBJECT

public:
    struct Handshake {
        QString path;
        QList<std::pair<QString, QString>> query; // as a form decoder reads it
        QList<std::pair<QByteArray, QByteArray>> headers;

        [[nodiscard]] QByteArray header(const QByteArray& name) const;
    };

    explicit FakeSocketServer(QWebSocketServer::SslMode mode = QWebSocketServer::NonSecureMode);
    ~FakeSocketServer() override;

    // "ws://127.0.0.1:<port>" or "wss://…"
    [[nodiscard]] QUrl baseUrl() const;
    // To take connections that arrive elsewhere too (a `FakeOrigin`).
    [[nodiscard]] QWebSocketServer& server() { return m_server; }

    void greetWith(QStringList frames) { m_greeting = std::move(frames); }
    [[nodiscard]] const std::vector<Handshake>& handshakes() const { return m_handshakes; }
    [[nodiscard]] const QStringList& receivedTexts() const { return m_receivedTexts; }
    [[nodiscard]] const QList<QByteArray>& receivedBinaries() const { return m_receivedBinaries; }
    // Connections that have ended, whichever side closed them.
    [[nodiscard]] int closedConnections() const { return m_closedConnections; }

    // To every open connection.
    void sendText(const QString& frame);
    void sendBinary(const QByteArray& frame);
    // Closes every open connection from the server's side.
    void disconnectClients();
    // Drops every open connection without a closing handshake.
    void resetClients();

signals:
    void textReceived(const QString& text);

private:
    void accept();

    QWebSocketServer m_server;
    QStringList m_greeting;
    std::vector<Handshake> m_handshakes;
    QStringList m_receivedTexts;
    QList<QByteArray> m_receivedBinaries;
    int m_closedConnections = 0;
    std::vector<std::unique_ptr<QWebSocket>> m_clients;
};

} // namespace vantoro::test
