/*
 * Accepts WebSocket connections on the event loop of the thread it lives in, so its records need
 * no lock but fill up only while that loop runs. For each connection, accept notes the handshake,
 * connects the recording slots, sends the greeting and then keeps the socket. Sockets stay in the
 * list after they close, so the send methods check the state of each one first.
 */
#include "support/fake_socket_server.h"

#include "support/form_decoded_query.h"
#include "support/test_certificate.h"

#include <QSslKey>
#include <QWebSocket>

#include <stdexcept>

namespace vantoro::test {

QByteArray FakeSocketServer::Handshake::header(const QByteArray& name) const
{
    // The first match wins when a header is repeated; a missing header gives an empty value.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

FakeSocketServer::FakeSocketServer(QWebSocketServer::SslMode mode)
    : m_server(u"FakeSocketServer"_qs, mode)
{
    // The certificate is set before listening starts, so that the first secure connection already
    // finds it.
    if (mode == QWebSocketServer::SecureMode) {
        const TestCertificate& certificate = TestCertificate::instance();
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setLocalCertificate(certificate.certificate);
        ssl.setPrivateKey(QSslKey(certificate.privateKeyPem, QSsl::Ec));
        m_server.setSslConfiguration(ssl);
    }
    // No port is given, so the system picks a free one, which baseUrl reads back.
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("FakeSocketServer cannot listen on 127.0.0.1");
    connect(&m_server, &QWebSocketServer::newConnection, this, &FakeSocketServer::accept);
}

FakeSocketServer::~FakeSocketServer() = default;

QUrl FakeSocketServer::baseUrl() const
{
    const QString scheme = m_server.secureMode() == QWebSocketServer::SecureMode ? u"wss"_qs : u"ws"_qs;
    return QUrl(scheme + u"://127.0.0.1:"_qs + QString::number(m_server.serverPort()));
}

void FakeSocketServer::accept()
{
    // One signal may stand for several waiting connections, so this takes them until none is left.
    while (QWebSocket* pending = m_server.nextPendingConnection()) {
        // The socket is also a child of m_server. m_clients is declared last and so destroyed
        // first, which lets each socket leave its parent before the server would delete it again.
        std::unique_ptr<QWebSocket> client(pending);
        const QNetworkRequest request = client->request();
        Handshake handshake{.path = request.url().path(), .query = {}, .headers = {}};
        // Passed on still encoded: once decoded, an escaped & in a value would look like the start
        // of the next pair.
        handshake.query = formDecodedQuery(request.url().query(QUrl::FullyEncoded).toUtf8());
        for (const QByteArray& name : request.rawHeaderList())
            handshake.headers.append({name, request.rawHeader(name)});
        m_handshakes.push_back(std::move(handshake));

        connect(client.get(), &QWebSocket::textMessageReceived, this, [this](const QString& text) {
            // Stored before the signal goes out, so a slot already finds the text in
            // receivedTexts.
            m_receivedTexts.append(text);
            emit textReceived(text);
        });
        connect(client.get(), &QWebSocket::binaryMessageReceived, this,
                [this](const QByteArray& frame) { m_receivedBinaries.append(frame); });
        connect(client.get(), &QWebSocket::disconnected, this, [this] { ++m_closedConnections; });
        // The greeting is read at this moment, so greetWith affects later connections and not
        // those already open.
        for (const QString& frame : std::as_const(m_greeting))
            client->sendTextMessage(frame);
        m_clients.push_back(std::move(client));
    }
}

void FakeSocketServer::sendText(const QString& frame)
{
    for (const auto& client : m_clients) {
        if (client->state() == QAbstractSocket::ConnectedState)
            client->sendTextMessage(frame);
    }
}

void FakeSocketServer::sendBinary(const QByteArray& frame)
{
    for (const auto& client : m_clients) {
        if (client->state() == QAbstractSocket::ConnectedState)
            client->sendBinaryMessage(frame);
    }
}

void FakeSocketServer::disconnectClients()
{
    for (const auto& client : m_clients)
        client->close();
}

void FakeSocketServer::resetClients()
{
    for (const auto& client : m_clients)
        client->abort();
}

} // namespace vantoro::test
