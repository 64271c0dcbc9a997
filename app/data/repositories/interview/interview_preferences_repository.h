#pragma once

#include "domain/models/interview/interview_answer_instruction.h"
#include "domain/models/interview/simple_written_test_question_instruction.h"
#include "domain/models/interview/written_test_algo_programming_lang.h"
#include "utils/describe.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace vantoro {

class PreferenceStore;

// The interview choices that survive a restart. Gets yield `Ok` with none for a key never
// written; a value of the wrong kind, an entry that does not decode and a write the store
// refuses are `Error`s. The operations are tasks like the other preference services', so
// callers do not change if the store ever reads asynchronously; today they finish at once.
class InterviewPreferencesRepository {
public:
    // Stored as the current instruction id when the built-in default prompt was chosen.
    static constexpr auto kDefaultAnswerPromptMarker = u"__MELVANE_DEFAULT_ANSWER_PROMPT__";

    explicit InterviewPreferencesRepository(PreferenceStore& preferences);

    // The text form of an `InterviewCopilotSessionSpeechLanguage`.
    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> getSpeechLanguage();
    [[nodiscard]] QCoro::Task<Result<void>> saveSpeechLanguage(QString language);

    // Milliseconds.
    [[nodiscard]] QCoro::Task<Result<std::optional<qint64>>> getSilenceTimeout();
    [[nodiscard]] QCoro::Task<Result<void>> saveSilenceTimeout(qint64 timeout);

    // A model tier id.
    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> getModelTier();
    [[nodiscard]] QCoro::Task<Result<void>> saveModelTier(QString tierId);

    [[nodiscard]] QCoro::Task<Result<std::optional<bool>>> getKnowledgeBaseEnabled();
    [[nodiscard]] QCoro::Task<Result<void>> saveKnowledgeBaseEnabled(bool enabled);

    [[nodiscard]] QCoro::Task<Result<std::optional<bool>>> getAutoJumpToNewQuestion();
    [[nodiscard]] QCoro::Task<Result<void>> saveAutoJumpToNewQuestion(bool enabled);

    // The desktop relay last used for a phone interview.
    [[nodiscard]] QCoro::Task<Result<std::optional<QUrl>>> getLocalNetworkConnectionUrl();
    [[nodiscard]] QCoro::Task<Result<void>> saveLocalNetworkConnectionUrl(QUrl url);

    // In the user's order; one entry that does not decode fails the whole read.
    [[nodiscard]] QCoro::Task<Result<QList<InterviewAnswerInstruction>>> getInterviewAnswerInstructions();
    [[nodiscard]] QCoro::Task<Result<void>>
    saveInterviewAnswerInstructions(QList<InterviewAnswerInstruction> instructions);

    // None when never chosen; the empty text when the built-in default prompt was chosen.
    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> getCurrentInterviewAnswerInstructionId();
    // None records the choice of the built-in default prompt.
    [[nodiscard]] QCoro::Task<Result<void>> saveCurrentInterviewAnswerInstructionId(std::optional<QString> id);

    // In the user's order; an entry that does not decode is skipped and logged, so the rest
    // stay usable.
    [[nodiscard]] QCoro::Task<Result<QList<SimpleWrittenTestQuestionInstruction>>>
    getSimpleWrittenTestQuestionInstructions();
    [[nodiscard]] QCoro::Task<Result<void>>
    saveSimpleWrittenTestQuestionInstructions(QList<SimpleWrittenTestQuestionInstruction> instructions);

    // Python when never chosen or stored in a form no language has.
    [[nodiscard]] QCoro::Task<Result<WrittenTestAlgoProgrammingLang>> getAlgoProgrammingLang();
    [[nodiscard]] QCoro::Task<Result<void>> saveAlgoProgrammingLang(WrittenTestAlgoProgrammingLang lang);

private:
    PreferenceStore& m_preferences;
};

} // namespace vantoro
