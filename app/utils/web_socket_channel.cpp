#include "utils/web_socket_channel.h"

#include <QWebSocket>

namespace vantoro {

WebSocketChannel::WebSocketChannel(std::unique_ptr<QWebSocket, DeleteLater> socket)
    : m_socket(std::move(socket))
{
    QWebSocket* raw = m_socket.get();
    QObject::connect(raw, &QWebSocket::textMessageReceived, raw,
                     [messages = m_messages](const QString& text) mutable { messages.add(text); });
    QObject::connect(raw, &QWebSocket::binaryMessageReceived, raw,
                     [messages = m_messages](const QByteArray& bytes) mutable { messages.add(bytes); });
    QObject::connect(raw, &QWebSocket::disconnected, raw,
                     [messages = m_messages]() mutable { messages.close(); });
}

WebSocketChannel::~WebSocketChannel()
{
    QObject::disconnect(m_socket.get(), nullptr, nullptr, nullptr);
    m_socket->abort();
    m_messages.close();
}

void WebSocketChannel::sendText(const QString& text)
{
    m_socket->sendTextMessage(text);
}

void WebSocketChannel::sendBinary(const QByteArray& bytes)
{
    m_socket->sendBinaryMessage(bytes);
}

void WebSocketChannel::close()
{
    m_socket->close();
}

} // namespace vantoro
