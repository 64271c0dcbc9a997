#pragma once

#include "utils/json.h"

#include <QString>

#include <optional>

namespace vantoro {

// One settings message of a running session.
struct InterviewCopilotInSessionSettingsApiModel {
    QString question{};
    QString cut{};
    QString modelTier{};
    std::optional<bool> knowledgeBase{};
    QString answerInstruction{};

    // Always all five keys, so the server never mistakes a missing key for an old client;
    // an absent value is null.
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const InterviewCopilotInSessionSettingsApiModel&,
                           const InterviewCopilotInSessionSettingsApiModel&)
        = default;
};

} // namespace vantoro
