#pragma once

#include "utils/completer.h"
#include "utils/delete_later.h"
#include "utils/stream.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

class QNetworkRequest;
class QWebSocket;

namespace vantoro {

// One message of a socket: text or binary.
using WebSocketMessage = std::variant<QString, QByteArray>;

// An open socket as a stream of incoming messages and a sink for outgoing ones. Messages
// that arrive before anybody listens wait for the listener, so none is lost between the
// opening and the first subscription. The stream ends when the socket closes, after the
// failure when the connection failed.
class WebSocketChannel {
public:
    // Takes the socket before it opens, so that its first messages are kept.
    explicit WebSocketChannel(std::unique_ptr<QWebSocket, DeleteLater> socket);
    ~WebSocketChannel();
    WebSocketChannel(const WebSocketChannel&) = delete;
    WebSocketChannel& operator=(const WebSocketChannel&) = delete;

    [[nodiscard]] QWebSocket& socket() { return *m_socket; }
    [[nodiscard]] Stream<WebSocketMessage> messages() const { return m_messages.stream(); }

    // None once the socket is open, else why it is not.
    [[nodiscard]] QCoro::Task<std::optional<QString>> open(QNetworkRequest request);
    // Drops the connection; an open still pending ends at once with `why`.
    void abort(const QString& why);

    void sendText(const QString& text);
    void sendBinary(const QByteArray& bytes);
    void close();

private:
    std::unique_ptr<QWebSocket, DeleteLater> m_socket;
    StreamController<WebSocketMessage> m_messages;
    Completer<std::optional<QString>> m_opened;
};

} // namespace vantoro
