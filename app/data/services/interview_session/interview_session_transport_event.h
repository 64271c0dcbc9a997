#pragma once

#include "domain/models/interview/interview_copilot_message.h"

#include <QString>

#include <optional>
#include <variant>

namespace vantoro {

// The processing node has prepared the session.
struct InterviewSessionReadyEvent {
    friend bool operator==(const InterviewSessionReadyEvent&, const InterviewSessionReadyEvent&) = default;
};

// A new or grown interview message.
struct InterviewSessionMessageEvent {
    InterviewCopilotMessage message{};

    friend bool operator==(const InterviewSessionMessageEvent&, const InterviewSessionMessageEvent&) = default;
};

// The server reported a failure, or a frame could not be read.
struct InterviewSessionTransportErrorEvent {
    // Shown to the user.
    QString message{};
    std::optional<QString> errorCode{};

    friend bool operator==(const InterviewSessionTransportErrorEvent&, const InterviewSessionTransportErrorEvent&)
        = default;
};

// A frame that carries nothing to show.
struct InterviewSessionIgnoredEvent {
    friend bool operator==(const InterviewSessionIgnoredEvent&, const InterviewSessionIgnoredEvent&) = default;
};

// What one server frame means to the session.
using InterviewSessionTransportEvent = std::variant<InterviewSessionReadyEvent, InterviewSessionMessageEvent,
                                                    InterviewSessionTransportErrorEvent, InterviewSessionIgnoredEvent>;

} // namespace vantoro
