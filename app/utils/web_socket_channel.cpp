/*
 * Turns a QWebSocket's signals into a message stream and a single result for the opening. The
 * constructor connects the handlers before open() starts the connection, and open() then waits on
 * the completer that the connected, disconnected and error handlers share. A lost connection
 * closes the stream, with the error put in first when there was one.
 */
#include "utils/web_socket_channel.h"

#include "utils/network_exception.h"

#include <QNetworkRequest>
#include <QWebSocket>

namespace vantoro {

WebSocketChannel::WebSocketChannel(std::unique_ptr<QWebSocket, DeleteLater> socket)
    : m_socket(std::move(socket))
{
    QWebSocket* raw = m_socket.get();
    // The handlers capture copies of the stream controller and completer, not the channel, so none
    // of them touches a member of a channel that a listener has destroyed.
    QObject::connect(raw, &QWebSocket::textMessageReceived, raw,
                     [messages = m_messages](const QString& text) mutable { messages.add(text); });
    QObject::connect(raw, &QWebSocket::binaryMessageReceived, raw,
                     [messages = m_messages](const QByteArray& bytes) mutable { messages.add(bytes); });
    QObject::connect(raw, &QWebSocket::connected, raw,
                     [opened = m_opened]() mutable { opened.complete(std::nullopt); });
    // This also runs after a normal session, when the opening already has its result; the text
    // matters only if the connection never opened.
    QObject::connect(raw, &QWebSocket::disconnected, raw, [messages = m_messages, opened = m_opened]() mutable {
        messages.close();
        opened.complete(u"The connection closed before it was open"_qs);
    });
    // A failure of the connection ends the stream after it.
    QObject::connect(raw, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), raw,
                     [raw, messages = m_messages, opened = m_opened]() mutable {
                         messages.addError(makeFailure<NetworkException>(raw->errorString(), raw->requestUrl()));
                         messages.close();
                         opened.complete(raw->errorString());
                     });
}

WebSocketChannel::~WebSocketChannel()
{
    // Handlers go first so that the abort's signals reach none of them; the stream is therefore
    // closed by hand below.
    QObject::disconnect(m_socket.get(), nullptr, nullptr, nullptr);
    m_socket->abort();
    m_messages.close();
}

QCoro::Task<std::optional<QString>> WebSocketChannel::open(QNetworkRequest request)
{
    // The channel may be gone when the wait ends.
    const Completer<std::optional<QString>> opened = m_opened;
    // m_opened is never replaced, so one channel serves one opening.
    m_socket->open(request);
    co_return co_await opened.future();
}

void WebSocketChannel::abort(const QString& why)
{
    // The socket's own signals may end a pending open, and with it this channel's owner.
    Completer<std::optional<QString>> opened = m_opened;
    m_socket->abort();
    // Covers a pending open that no signal from the abort has ended.
    opened.complete(why);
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
    // The handlers stay connected here, unlike in the destructor, so the stream ends through the
    // disconnected signal.
    m_socket->close();
}

} // namespace vantoro
