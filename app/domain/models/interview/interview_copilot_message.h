#pragma once

#include "utils/json_object_reader.h"

#include <QString>

namespace vantoro {

// One message of a live interview. Messages with the same `id` are one message that grows;
// an empty field carries no change.
struct InterviewCopilotMessage {
    QString id{};
    QString question{};
    // Markdown.
    QString answer{};
    // Transcript of the interviewer's side (system audio).
    QString sound{};
    // Transcript of the user's own microphone.
    QString microphone{};
    QString soundTranslation{};
    QString questionTranslation{};

    // Every key must hold text.
    [[nodiscard]] static Result<InterviewCopilotMessage> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    // The name a `Result` shows in its text form.
    [[nodiscard]] static QString typeName() { return u"InterviewCopilotMessage"_qs; }

    friend bool operator==(const InterviewCopilotMessage&, const InterviewCopilotMessage&) = default;
};

size_t qHash(const InterviewCopilotMessage& message, size_t seed = 0) noexcept;

} // namespace vantoro
