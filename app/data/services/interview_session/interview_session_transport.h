#pragma once

#include "data/services/interview_session/interview_session_transport_event.h"
#include "domain/models/interview/interview_copilot_in_session_settings.h"
#include "utils/completer.h"
#include "utils/json.h"
#include "utils/stream.h"
#include "utils/web_socket_channel.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

namespace vantoro {

// The JSON text of one in-session settings message.
using InterviewSessionSettingsEncoder = std::function<QString(const InterviewCopilotInSessionSettings&)>;

// The open socket of one live interview session: server frames in as events; settings,
// diagnostics and audio out. Sends never fail loudly: they report whether the frame was
// handed to the socket.
class InterviewSessionTransport {
public:
    InterviewSessionTransport(std::unique_ptr<WebSocketChannel> channel,
                              InterviewSessionSettingsEncoder settingsEncoder);
    ~InterviewSessionTransport();
    InterviewSessionTransport(const InterviewSessionTransport&) = delete;
    InterviewSessionTransport& operator=(const InterviewSessionTransport&) = delete;

    // One event per server frame, in arrival order, ending when the socket closes. Frames that
    // arrive before the listener wait for it. One listener only.
    [[nodiscard]] Stream<InterviewSessionTransportEvent> events() const { return m_events; }

    bool sendSettings(const InterviewCopilotInSessionSettings& settings);
    // Sends {"diagnostics": diagnostics}.
    bool sendDiagnostics(const Json& diagnostics);
    // An empty array is not sent and gives false.
    bool sendAudio(const QByteArray& bytes);

    // Closes the socket's outgoing side and completes once the socket has closed.
    [[nodiscard]] QCoro::Task<void> close();

private:
    [[nodiscard]] bool canSend() const;

    std::unique_ptr<WebSocketChannel> m_channel;
    InterviewSessionSettingsEncoder m_settingsEncoder;
    Stream<InterviewSessionTransportEvent> m_events;
    bool m_closeRequested = false;
    // Completes when the socket has closed, or with the transport, so no `close` waits forever.
    Completer<bool> m_socketClosed;
};

} // namespace vantoro
