#pragma once

#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QWebSocketServer;

namespace vantoro::test {

class FakeService;

// One address on 127.0.0.1 for a fake service's HTTP routes and for a WebSocket server, as
// the app's client expects of the service: http and ws on the same host and port. Each
// connection is looked at once its request head has arrived: an upgrade to WebSocket goes to
// the socket server, anything else is relayed byte for byte to the HTTP service.
class FakeOrigin : public QObject {
    Q_OBJECT

public:
    // A `port` of 0 takes any free one. Throws when the port cannot be had.
    FakeOrigin(FakeService& http, QWebSocketServer& sockets, quint16 port = 0);
    ~FakeOrigin() override;
    FakeOrigin(const FakeOrigin&) = delete;
    FakeOrigin& operator=(const FakeOrigin&) = delete;
    FakeOrigin(FakeOrigin&&) = delete;
    FakeOrigin& operator=(FakeOrigin&&) = delete;

    // "http://127.0.0.1:<port>"; its sockets are at "ws://127.0.0.1:<port>".
    [[nodiscard]] QUrl baseUrl() const;

private:
    void accept();

    QTcpServer m_server;
    quint16 m_httpPort;
    QWebSocketServer& m_sockets;
};

} // namespace vantoro::test
