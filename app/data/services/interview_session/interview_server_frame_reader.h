#pragma once

#include "data/services/interview_session/interview_session_transport_event.h"
#include "utils/json.h"
#include "utils/result.h"
#include "utils/web_socket_channel.h"

#include <QHash>
#include <QString>

#include <optional>

namespace vantoro {

// Turns the interview server's frames into session events, one frame at a time in arrival
// order. Streamed transcripts carry no message id of their own: the reader gives every
// utterance one, per transcript channel, so that its partial frames merge into one message.
class InterviewServerFrameReader {
public:
    // Never fails: a frame that cannot be read becomes an error event.
    [[nodiscard]] InterviewSessionTransportEvent read(const WebSocketMessage& frame);

private:
    [[nodiscard]] Result<InterviewSessionTransportEvent> readFrame(const WebSocketMessage& frame);
    [[nodiscard]] std::optional<InterviewCopilotMessage> readTranscript(const Json& frame);
    [[nodiscard]] QString edgeTranscriptId(const Json& frame, const QString& channel);

    // Transcript channel name → id of the utterance under way on it.
    QHash<QString, QString> m_edgeTranscriptIds;
    // Shared by all channels and never reset, so ids stay distinct for the whole session.
    qint64 m_edgeTranscriptCounter = 0;
};

} // namespace vantoro
