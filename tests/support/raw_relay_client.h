#pragma once

#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <QWebSocket>

#include <optional>

namespace vantoro::test {

// A relay client that checks nothing and sends whatever the test writes: the attacker's view of
// the desktop relay. It accepts any certificate and can name an origin as browsers do.
class RawRelayClient {
public:
    explicit RawRelayClient(const QString& origin = {});

    // Opens `address` and waits on the event loop for the upgrade's outcome.
    bool open(const QUrl& address);
    void send(const QString& text) { m_socket.sendTextMessage(text); }

    // Waits until `count` text frames arrived, or the socket closed.
    bool waitForTexts(qsizetype count);
    bool waitForClose();

    [[nodiscard]] const QStringList& received() const { return m_received; }
    [[nodiscard]] bool isClosed() const { return m_closed; }
    [[nodiscard]] QWebSocketProtocol::CloseCode closeCode() const { return m_socket.closeCode(); }
    [[nodiscard]] QString closeReason() const { return m_socket.closeReason(); }
    [[nodiscard]] QWebSocket& socket() { return m_socket; }

private:
    QWebSocket m_socket;
    QStringList m_received;
    bool m_connected = false;
    bool m_closed = false;
};

// Sends `head` as it is over TLS (certificate unchecked) and returns the first line of the
// answer, empty when the connection ended without one; none when TLS failed.
[[nodiscard]] std::optional<QByteArray> rawTlsExchange(quint16 port, const QByteArray& head);

} // namespace vantoro::test
