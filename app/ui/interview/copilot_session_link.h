#pragma once

#include "domain/models/interview/interview_copilot_in_session_settings.h"

#include <functional>

namespace vantoro {

// How the copilot's parts reach the running session: whether one is connected, and the
// sending of one settings message (false without a connection or when the write fails).
struct CopilotSessionLink {
    std::function<bool()> isConnected;
    std::function<bool(const InterviewCopilotInSessionSettings&)> send;
};

} // namespace vantoro
