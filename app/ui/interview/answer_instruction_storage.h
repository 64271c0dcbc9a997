#pragma once

#include "domain/models/interview/interview_answer_instruction.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace vantoro {

// Where the user's answer prompts and the current choice are kept.
class AnswerInstructionStorage {
public:
    virtual ~AnswerInstructionStorage() = default;
    AnswerInstructionStorage(const AnswerInstructionStorage&) = delete;
    AnswerInstructionStorage& operator=(const AnswerInstructionStorage&) = delete;
    AnswerInstructionStorage(AnswerInstructionStorage&&) = delete;
    AnswerInstructionStorage& operator=(AnswerInstructionStorage&&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<QList<InterviewAnswerInstruction>>> readInstructions() = 0;
    // None when never chosen; the empty text when the built-in default was chosen.
    [[nodiscard]] virtual QCoro::Task<Result<std::optional<QString>>> readCurrentId() = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> writeInstructions(QList<InterviewAnswerInstruction> list) = 0;
    // None records the built-in default.
    [[nodiscard]] virtual QCoro::Task<Result<void>> writeCurrentId(std::optional<QString> id) = 0;

protected:
    AnswerInstructionStorage() = default;
};

} // namespace vantoro
