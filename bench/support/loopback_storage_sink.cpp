/*
 * Accepts connections on a loopback port and answers uploads from a small state machine kept per
 * socket. Each readyRead either extends the head or counts down the body, whose bytes are
 * discarded, and a count of zero sends the response.
 */
#include "support/loopback_storage_sink.h"

#include <QTcpSocket>

#include <memory>

namespace vantoro::bench {

namespace {

void serve(QTcpSocket* socket)
{
    auto head = std::make_shared<QByteArray>();
    // -1 while the head is still incomplete, afterwards the body bytes yet to come.
    auto remaining = std::make_shared<qint64>(-1);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, head, remaining] {
        if (*remaining < 0) {
            head->append(socket->readAll());
            const qsizetype end = head->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const qsizetype field = head->toLower().indexOf("content-length:");
            // Body bytes that came along with the head count as read: with 80 announced, 150
            // buffered and the blank line at 96, 80 - (150 - 96 - 4) leaves 30.
            const qsizetype lineEnd = head->indexOf("\r\n", field);
            *remaining = head->mid(field + 15, lineEnd - field - 15).trimmed().toLongLong() - (head->size() - end - 4);
        } else {
            *remaining -= socket->readAll().size();
        }
        // Checked after both branches, as a body may arrive whole with its head.
        if (*remaining == 0) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
            head->clear();
            *remaining = -1;
        }
    });
}

} // namespace

LoopbackStorageSink::LoopbackStorageSink()
{
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

QUrl LoopbackStorageSink::origin() const
{
    return QUrl(u"http://127.0.0.1:"_qs + QString::number(m_server.serverPort()));
}

QUrl LoopbackStorageSink::objectUrl(const QString& path) const
{
    return QUrl(origin().toString() + path + u"?sig=1"_qs);
}

} // namespace vantoro::bench
