/*
 * Forwards each storage call to the interview preferences repository and returns the repository's
 * task as it is, so results and errors reach the caller unchanged.
 */
#include "ui/interview/preferences_answer_instruction_storage.h"

#include "data/repositories/interview/interview_preferences_repository.h"

namespace vantoro {

PreferencesAnswerInstructionStorage::PreferencesAnswerInstructionStorage(InterviewPreferencesRepository& preferences)
    : m_preferences(preferences)
{
}

QCoro::Task<Result<QList<InterviewAnswerInstruction>>> PreferencesAnswerInstructionStorage::readInstructions()
{
    // No coroutine of its own: the caller awaits the repository's task directly, without this
    // object being used after the return.
    return m_preferences.getInterviewAnswerInstructions();
}

QCoro::Task<Result<std::optional<QString>>> PreferencesAnswerInstructionStorage::readCurrentId()
{
    return m_preferences.getCurrentInterviewAnswerInstructionId();
}

QCoro::Task<Result<void>> PreferencesAnswerInstructionStorage::writeInstructions(QList<InterviewAnswerInstruction> list)
{
    return m_preferences.saveInterviewAnswerInstructions(std::move(list));
}

QCoro::Task<Result<void>> PreferencesAnswerInstructionStorage::writeCurrentId(std::optional<QString> id)
{
    // An empty id is passed on too, not filtered out here.
    return m_preferences.saveCurrentInterviewAnswerInstructionId(std::move(id));
}

} // namespace vantoro
