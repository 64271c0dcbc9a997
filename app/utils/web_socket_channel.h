#pragma once

#include "utils/delete_later.h"
#include "utils/stream.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <variant>

class QWebSocket;

namespace vantoro {

// One message of a socket: text or binary.
using WebSocketMessage = std::variant<QString, QByteArray>;

// An open socket as a stream of incoming messages and a sink for outgoing ones. Messages
// that arrive before anybody listens wait for the listener, so none is lost between the
// opening and the first subscription. The stream ends when the socket closes.
class WebSocketChannel {
public:
    // Takes the socket before it opens, so that its first messages are kept.
    explicit WebSocketChannel(std::unique_ptr<QWebSocket, DeleteLater> socket);
    ~WebSocketChannel();
    WebSocketChannel(const WebSocketChannel&) = delete;
    WebSocketChannel& operator=(const WebSocketChannel&) = delete;

    [[nodiscard]] QWebSocket& socket() { return *m_socket; }
    [[nodiscard]] Stream<WebSocketMessage> messages() const { return m_messages.stream(); }

    void sendText(const QString& text);
    void sendBinary(const QByteArray& bytes);
    void close();

private:
    std::unique_ptr<QWebSocket, DeleteLater> m_socket;
    StreamController<WebSocketMessage> m_messages;
};

} // namespace vantoro
