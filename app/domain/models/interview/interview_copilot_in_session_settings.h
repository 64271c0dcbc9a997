#pragma once

#include <QString>

#include <optional>

namespace vantoro {

// One settings message sent during a session. A message normally sets one field; the
// server reads a non-empty text, or a present `knowledgeBase`, as the change.
struct InterviewCopilotInSessionSettings {
    // A typed question.
    QString question{};
    // The id of the question message to cut off.
    QString cut{};
    // The id of the chosen model tier.
    QString modelTier{};
    std::optional<bool> knowledgeBase{};
    // The description of the chosen answer prompt.
    QString answerInstruction{};

    friend bool operator==(const InterviewCopilotInSessionSettings&, const InterviewCopilotInSessionSettings&)
        = default;
};

} // namespace vantoro
