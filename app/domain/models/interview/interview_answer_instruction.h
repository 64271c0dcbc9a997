#pragma once

#include "utils/describe.h"
#include "utils/exception.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace vantoro {

// A user-defined answer prompt; its `description` is the prompt text that is sent.
class InterviewAnswerInstruction {
public:
    // The id, trimmed, when it is not empty; otherwise a new random UUID (version 4, lower case).
    InterviewAnswerInstruction(QString name, QString description, const std::optional<QString>& id = std::nullopt);

    // Fields not given keep their value; the result goes through construction again.
    struct Changes {
        std::optional<QString> id{};
        std::optional<QString> name{};
        std::optional<QString> description{};
    };
    [[nodiscard]] InterviewAnswerInstruction copyWith(const Changes& changes) const;
    // Name and description trimmed.
    [[nodiscard]] InterviewAnswerInstruction normalized() const;

    [[nodiscard]] const QString& id() const { return m_id; }
    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] const QString& description() const { return m_description; }

    [[nodiscard]] QString toString() const;
    // The name a `Result` shows in its text form.
    [[nodiscard]] static QString typeName() { return u"InterviewAnswerInstruction"_qs; }

    friend bool operator==(const InterviewAnswerInstruction&, const InterviewAnswerInstruction&) = default;

private:
    QString m_id;
    QString m_name;
    QString m_description;
};

size_t qHash(const InterviewAnswerInstruction& instruction, size_t seed = 0) noexcept;

inline namespace interview_answer_instruction_enums {
Q_NAMESPACE

// The rules an added or edited instruction can break; lengths count Unicode code points.
enum class InterviewAnswerInstructionValidationFailure {
    emptyName,
    // More than 32 code points.
    nameTooLong,
    emptyDescription,
    // More than 500 code points.
    descriptionTooLong,
    // An added instruction's id is already in the list.
    duplicateId,
};
Q_ENUM_NS(InterviewAnswerInstructionValidationFailure)
} // namespace interview_answer_instruction_enums

inline constexpr std::array kInterviewAnswerInstructionValidationFailures{
    InterviewAnswerInstructionValidationFailure::emptyName,
    InterviewAnswerInstructionValidationFailure::nameTooLong,
    InterviewAnswerInstructionValidationFailure::emptyDescription,
    InterviewAnswerInstructionValidationFailure::descriptionTooLong,
    InterviewAnswerInstructionValidationFailure::duplicateId,
};

// Travels inside an `Error` when an instruction breaks a rule.
class InterviewAnswerInstructionValidationException final : public Exception {
public:
    explicit InterviewAnswerInstructionValidationException(InterviewAnswerInstructionValidationFailure failure);

    [[nodiscard]] InterviewAnswerInstructionValidationFailure failure() const { return m_failure; }
    [[nodiscard]] QString toString() const override;

private:
    InterviewAnswerInstructionValidationFailure m_failure;
};

} // namespace vantoro
