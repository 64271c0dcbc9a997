/*
 * Builds and copies answer instructions whose id is never empty, and gives them and their
 * validation failure a text form. Copies go through the constructor, so the id rule holds for them
 * as well.
 */
#include "domain/models/interview/interview_answer_instruction.h"

#include <QHashFunctions>
#include <QUuid>

namespace vantoro {

namespace {

// An absent, empty or all-blank id gets a new UUID; " a1 " becomes "a1".
QString usableId(const std::optional<QString>& id)
{
    QString trimmed = id.value_or(QString()).trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

InterviewAnswerInstruction::InterviewAnswerInstruction(QString name, QString description,
                                                       const std::optional<QString>& id)
    : m_id(usableId(id))
    , m_name(std::move(name))
    , m_description(std::move(description))
{
}

InterviewAnswerInstruction InterviewAnswerInstruction::copyWith(const Changes& changes) const
{
    // An absent change keeps the old value, but a present empty one counts: an empty name clears
    // the name, while an empty id yields a new UUID.
    return {changes.name.value_or(m_name), changes.description.value_or(m_description), changes.id.value_or(m_id)};
}

InterviewAnswerInstruction InterviewAnswerInstruction::normalized() const
{
    // The id is not given here, so the trimmed copy remains the same instruction to code that
    // looks it up by id.
    return copyWith({.name = m_name.trimmed(), .description = m_description.trimmed()});
}

QString InterviewAnswerInstruction::toString() const
{
    return u"InterviewAnswerInstruction(id: "_qs + m_id + u", name: "_qs + m_name + u", description: "_qs
        + m_description + u')';
}

size_t qHash(const InterviewAnswerInstruction& instruction, size_t seed) noexcept
{
    return qHashMulti(seed, instruction.id(), instruction.name(), instruction.description());
}

InterviewAnswerInstructionValidationException::InterviewAnswerInstructionValidationException(
    InterviewAnswerInstructionValidationFailure failure)
    : m_failure(failure)
{
}

QString InterviewAnswerInstructionValidationException::toString() const
{
    return u"InterviewAnswerInstructionValidationException("_qs + name(m_failure) + u')';
}

} // namespace vantoro
