#include "data/services/interview_session/interview_session_transport.h"

#include "data/services/interview_session/interview_server_frame_reader.h"

#include <QWebSocket>

#include <utility>

namespace vantoro {

InterviewSessionTransport::InterviewSessionTransport(std::unique_ptr<WebSocketChannel> channel,
                                                     InterviewSessionSettingsEncoder settingsEncoder)
    : m_channel(std::move(channel))
    , m_settingsEncoder(std::move(settingsEncoder))
{
    Q_ASSERT(m_channel && m_settingsEncoder);
    // The reader lives with the stream, which may outlast the transport.
    m_events = m_channel->messages().map([reader = std::make_shared<InterviewServerFrameReader>()](
                                             const WebSocketMessage& frame) { return reader->read(frame); });

    QWebSocket& socket = m_channel->socket();
    if (socket.state() == QAbstractSocket::UnconnectedState)
        m_socketClosed.complete(true);
    QObject::connect(&socket, &QWebSocket::disconnected, &socket,
                     [closed = m_socketClosed]() mutable { closed.complete(true); });
}

InterviewSessionTransport::~InterviewSessionTransport()
{
    // The channel stops reporting on its socket when it goes; a pending close must not hang.
    m_socketClosed.complete(false);
}

bool InterviewSessionTransport::sendSettings(const InterviewCopilotInSessionSettings& settings)
{
    if (!canSend())
        return false;
    m_channel->sendText(m_settingsEncoder(settings));
    return true;
}

bool InterviewSessionTransport::sendDiagnostics(const Json& diagnostics)
{
    if (!canSend())
        return false;
    Json frame = Json::object();
    frame["diagnostics"] = diagnostics;
    m_channel->sendText(QString::fromStdString(frame.dump(-1, ' ', false, Json::error_handler_t::replace)));
    return true;
}

bool InterviewSessionTransport::sendAudio(const QByteArray& bytes)
{
    if (bytes.isEmpty() || !canSend())
        return false;
    m_channel->sendBinary(bytes);
    // Written now rather than on the socket's next turn of the event loop: audio is live.
    m_channel->socket().flush();
    return true;
}

QCoro::Task<void> InterviewSessionTransport::close()
{
    // Copied before the wait: the transport may be gone when it ends.
    const Completer<bool> socketClosed = m_socketClosed;
    if (!std::exchange(m_closeRequested, true) && !socketClosed.isCompleted())
        m_channel->close();
    co_await socketClosed.future();
}

bool InterviewSessionTransport::canSend() const
{
    return !m_closeRequested && m_channel->socket().state() == QAbstractSocket::ConnectedState;
}

} // namespace vantoro
