#pragma once

#include "domain/models/interview/interview_answer_instruction.h"
#include "domain/models/interview/interview_copilot_session_options.h"
#include "domain/models/interview/interview_jd_attachment.h"
#include "domain/models/interview/interview_model_tier.h"
#include "domain/models/interview/replacement.h"
#include "domain/models/interview/thread.h"

#include <QString>

#include <optional>

namespace vantoro {

// The settings chosen before a live interview; the copilot view model replaces the whole
// record on every change.
struct InterviewCopilotSessionSettings {
    // The resume the answers draw on.
    std::optional<Thread> resume{};
    std::optional<InterviewJdAttachment> jdAttachment{};
    InterviewCopilotSessionMode mode = InterviewCopilotSessionMode::singleStream;
    InterviewCopilotSessionSpeechLanguage speechLanguage = InterviewCopilotSessionSpeechLanguage::cnMandarin;
    // Compared by identity. A session cannot start without one.
    SharedInterviewModelTier modelTier{};
    bool knowledgeBaseEnabled = true;
    // The pause that ends a sentence, in milliseconds.
    qint64 silenceTimeout = 800;
    std::optional<InterviewCopilotSessionSpeechLanguage> translateTo{};
    // None means the default answer style.
    std::optional<InterviewAnswerInstruction> currentInterviewAnswerInstruction{};
    // The chosen processing node and its region.
    std::optional<QString> selectedEdgeNodeId{};
    std::optional<QString> selectedEdgeRegion{};

    // Fields that can be empty take a `Replacement`, so they can be cleared; for the others
    // "none" keeps the current value.
    struct Changes {
        Replacement<std::optional<Thread>> resume{};
        Replacement<std::optional<InterviewJdAttachment>> jdAttachment{};
        std::optional<InterviewCopilotSessionMode> mode{};
        std::optional<InterviewCopilotSessionSpeechLanguage> speechLanguage{};
        Replacement<SharedInterviewModelTier> modelTier{};
        std::optional<bool> knowledgeBaseEnabled{};
        std::optional<qint64> silenceTimeout{};
        Replacement<std::optional<InterviewCopilotSessionSpeechLanguage>> translateTo{};
        Replacement<std::optional<InterviewAnswerInstruction>> currentInterviewAnswerInstruction{};
        Replacement<std::optional<QString>> selectedEdgeNodeId{};
        Replacement<std::optional<QString>> selectedEdgeRegion{};
    };
    [[nodiscard]] InterviewCopilotSessionSettings copyWith(const Changes& changes) const;
    // The settings with only the resume's document replaced, through the resume's own copier;
    // none when there is no resume to copy.
    [[nodiscard]] std::optional<InterviewCopilotSessionSettings> copyResumeWith(std::optional<Resume> document) const;

    [[nodiscard]] QString toString() const;

    friend bool operator==(const InterviewCopilotSessionSettings&, const InterviewCopilotSessionSettings&) = default;
};

size_t qHash(const InterviewCopilotSessionSettings& settings, size_t seed = 0) noexcept;

} // namespace vantoro
