#pragma once

#include "domain/models/interview/interview_copilot_session_options.h"
#include "utils/json.h"

#include <QString>

#include <optional>

namespace vantoro {

// The settings a live session opens with; they travel as the session socket's query, or as
// the query of the processing node's prepare call.
struct InterviewCopilotSessionInitialSettingsApiModel {
    std::optional<QString> resumeId{};
    InterviewCopilotSessionSpeechLanguage speechLanguage = InterviewCopilotSessionSpeechLanguage::cnMandarin;
    InterviewCopilotSessionMode mode = InterviewCopilotSessionMode::singleStream;
    QString modelTier{};
    // Milliseconds as decimal text.
    QString silenceTimeout{};
    // "true" or "false".
    QString knowledgeBase{};
    std::optional<InterviewCopilotSessionSpeechLanguage> translateTo{};
    std::optional<qint64> jdAttemptId{};
    std::optional<QString> selectedEdgeNodeId{};
    std::optional<QString> selectedEdgeRegion{};

    // The keys in field order; absent optional values are left out, and languages are written
    // as their wire codes.
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const InterviewCopilotSessionInitialSettingsApiModel&,
                           const InterviewCopilotSessionInitialSettingsApiModel&)
        = default;
};

} // namespace vantoro
