#pragma once

#include "domain/models/interview/interview_copilot_session_settings.h"
#include "platform/pc_relay/pc_relay_pairing_info.h"

#include <QString>

#include <optional>

namespace vantoro {

// What the copilot asks of one session start. Starts are told apart by the request object,
// so the copilot hands the same shared request to every retry of one start.
struct InterviewSessionStartRequest {
    InterviewCopilotSessionSettings settings{};
    // The desktop relay a phone takes the interview's audio from, as its pairing address
    // names it; held in memory only, as it carries the pairing token.
    std::optional<PcRelayPairingInfo> pcRelay{};
    bool knowledgeBaseEnabled = false;
    // The chosen answer prompt's description; an empty text is still sent.
    std::optional<QString> answerInstruction{};
    bool useDesktopAudio = false;
    bool startMicrophoneCapture = false;
};

} // namespace vantoro
