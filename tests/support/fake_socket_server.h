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
// receives, and greets every connection with scripted text frames. Runs on the test's
// event loop.
class FakeSocketServer : public QObject {
    Q_OBJECT

public:
    struct Handshake {
        QString path;
        QList<std::pair<QString, QString>> query;
        QList<std::pair<QByteArray, QByteArray>> headers;

        [[nodiscard]] QByteArray header(const QByteArray& name) const;
    };

    explicit FakeSocketServer(QWebSocketServer::SslMode mode = QWebSocketServer::NonSecureMode);
    ~FakeSocketServer() override;

    // "ws://127.0.0.1:<port>" or "wss://…"
    [[nodiscard]] QUrl baseUrl() const;

    void greetWith(QStringList frames) { m_greeting = std::move(frames); }
    [[nodiscard]] const std::vector<Handshake>& handshakes() const { return m_handshakes; }
    [[nodiscard]] const QStringList& receivedTexts() const { return m_receivedTexts; }

signals:
    void textReceived(const QString& text);

private:
    void accept();

    QWebSocketServer m_server;
    QStringList m_greeting;
    std::vector<Handshake> m_handshakes;
    QStringList m_receivedTexts;
    std::vector<std::unique_ptr<QWebSocket>> m_clients;
};

} // namespace vantoro::test
