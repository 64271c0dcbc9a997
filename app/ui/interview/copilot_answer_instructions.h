#pragma once

#include "domain/models/interview/interview_answer_instruction.h"
#include "ui/interview/copilot_session_link.h"
#include "utils/completer.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace vantoro {

class AnswerInstructionStorage;
class CopilotSettings;

// The user's answer prompts and the current one (none is the built-in default). Every
// change shows at once and is stored in the order made; a failed write puts the previous
// state back unless a newer change came since, and only the newest change tells a running
// session about the new prompt.
class CopilotAnswerInstructions final : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxNameLength = 32;
    static constexpr qsizetype kMaxDescriptionLength = 500;

    using Instruction = InterviewAnswerInstruction;
    using Current = std::optional<InterviewAnswerInstruction>;

    // `storage` must outlive this object; the current prompt lives in `settings`' record.
    CopilotAnswerInstructions(AnswerInstructionStorage& storage, CopilotSettings& settings, CopilotSessionLink link,
                              QObject* parent = nullptr);

    [[nodiscard]] const QList<Instruction>& interviewAnswerInstructions() const { return m_instructions; }

    // `Ok(true)` changed and stored, `Ok(false)` nothing to do, `Error` for a broken rule
    // (`InterviewAnswerInstructionValidationException`) or a failed write.
    [[nodiscard]] QCoro::Task<Result<bool>> addInterviewAnswerInstruction(Instruction instruction);
    [[nodiscard]] QCoro::Task<Result<bool>> updateInterviewAnswerInstruction(Instruction instruction,
                                                                             Instruction edited);
    [[nodiscard]] QCoro::Task<Result<bool>> removeInterviewAnswerInstruction(Instruction instruction);
    [[nodiscard]] QCoro::Task<Result<bool>> selectInterviewAnswerInstruction(Current instruction);
    // The loader: a stale stored id is replaced by the first prompt's, or by the default.
    [[nodiscard]] QCoro::Task<Result<void>> load();

signals:
    void changed();

private:
    using Write = std::function<QCoro::Task<Result<void>>()>;

    [[nodiscard]] const Current& current() const;
    void putInPlace(QList<Instruction> list, Current current);
    [[nodiscard]] QCoro::Task<Result<bool>> applyAndStore(Current previousCurrent, QList<Instruction> previousList,
                                                          Current nextCurrent, QList<Instruction> nextList);
    // Runs `write` after every write queued before it, whatever their results.
    [[nodiscard]] QCoro::Task<Result<void>> enqueue(Write write);
    [[nodiscard]] std::function<bool()> stillCurrent(quint64 generation) const;
    void sendToServer(const Current& current);

    AnswerInstructionStorage& m_storage;
    CopilotSettings& m_settings;
    CopilotSessionLink m_link;
    QList<Instruction> m_instructions;
    quint64 m_generation = 0;
    // Completes when the last queued write has finished.
    Completer<bool> m_persistence;
};

// The first rule `instruction` (already trimmed) breaks; none when it keeps them all.
[[nodiscard]] std::optional<InterviewAnswerInstructionValidationFailure>
validateInterviewAnswerInstruction(const InterviewAnswerInstruction& instruction);

} // namespace vantoro
