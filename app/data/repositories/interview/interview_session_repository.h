#pragma once

#include "domain/models/interview/interview_copilot_in_session_settings.h"
#include "domain/models/interview/interview_copilot_session_settings.h"
#include "platform/pc_relay/pc_relay_pairing_info.h"
#include "utils/result.h"
#include "utils/web_socket_channel.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace vantoro {

// The live interview's sockets: the session with the interview service, or the desktop relay
// that carries it for the phone.
class InterviewSessionRepository {
public:
    virtual ~InterviewSessionRepository() = default;
    InterviewSessionRepository(const InterviewSessionRepository&) = delete;
    InterviewSessionRepository& operator=(const InterviewSessionRepository&) = delete;

    // The open session socket, with the settings as its query; an `Error` before anything is
    // sent when the settings hold no model tier.
    [[nodiscard]] virtual QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>>
    startInterviewCopilotSession(InterviewCopilotSessionSettings settings) = 0;
    // A TLS socket to the desktop relay at "wss://host:port/" that accepts only the certificate
    // pinned by `info`, open within 10 s.
    [[nodiscard]] virtual QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>> connectToPc(PcRelayPairingInfo info)
        = 0;

    // The JSON text of one settings message; the same for every repository, so fakes send
    // what the app sends.
    [[nodiscard]] QString
    encodeInterviewCopilotInSessionSettings(const InterviewCopilotInSessionSettings& settings) const;

protected:
    InterviewSessionRepository() = default;
};

} // namespace vantoro
