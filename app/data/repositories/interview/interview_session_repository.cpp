/*
 * Turns settings changed during a live session into message text by copying them into a wire model
 * that defines their JSON form.
 */
#include "data/repositories/interview/interview_session_repository.h"

#include "data/services/api/model/interview/interview_copilot_in_session_settings_api_model.h"

namespace vantoro {

QString
InterviewSessionRepository::encodeInterviewCopilotInSessionSettings(const InterviewCopilotInSessionSettings& settings) const
{
    const InterviewCopilotInSessionSettingsApiModel message{
        .question = settings.question,
        .cut = settings.cut,
        .modelTier = settings.modelTier,
        .knowledgeBase = settings.knowledgeBase,
        .answerInstruction = settings.answerInstruction,
    };
    // `fromStdString` reads the dumped bytes as UTF-8, so non-ASCII question text survives.
    return QString::fromStdString(message.toJson().dump());
}

} // namespace vantoro
