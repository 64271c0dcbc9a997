/*
 * Lets code that knows only the `AnswerInstructionStorage` interface keep its prompts, and the id
 * of the current one, in the interview preferences.
 */
#pragma once

#include "ui/interview/answer_instruction_storage.h"

namespace vantoro {

// Declared only, which is enough for the reference held below; the source file includes the full
// type.
class InterviewPreferencesRepository;

// The answer prompts in the interview preferences.
class PreferencesAnswerInstructionStorage final : public AnswerInstructionStorage {
public:
    // `preferences` must outlive the storage.
    explicit PreferencesAnswerInstructionStorage(InterviewPreferencesRepository& preferences);

    [[nodiscard]] QCoro::Task<Result<QList<InterviewAnswerInstruction>>> readInstructions() override;
    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> readCurrentId() override;
    [[nodiscard]] QCoro::Task<Result<void>> writeInstructions(QList<InterviewAnswerInstruction> list) override;
    [[nodiscard]] QCoro::Task<Result<void>> writeCurrentId(std::optional<QString> id) override;

private:
    // Not owned, and the class's only state: nothing is cached between calls.
    InterviewPreferencesRepository& m_preferences;
};

} // namespace vantoro
