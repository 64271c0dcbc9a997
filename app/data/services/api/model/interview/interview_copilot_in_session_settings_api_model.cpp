/*
 * Writes one settings message for a running session, as JSON for the service and as plain text for
 * reading.
 */
#include "data/services/api/model/interview/interview_copilot_in_session_settings_api_model.h"

#include "domain/models/interview/json_values.h"
#include "utils/describe.h"

namespace vantoro {

Json InterviewCopilotInSessionSettingsApiModel::toJson() const
{
    // The knowledge base flag has three states: unset is written as null, which differs from
    // false, so the optional must not be flattened to a boolean.
    return Json{
        {"question", jsonText(question)},
        {"cut", jsonText(cut)},
        {"model_tier", jsonText(modelTier)},
        {"knowledge_base", jsonOrNull(knowledgeBase, [](bool enabled) { return Json(enabled); })},
        {"answer_instruction", jsonText(answerInstruction)},
    };
}

QString InterviewCopilotInSessionSettingsApiModel::toString() const
{
    return u"InterviewCopilotInSessionSettingsApiModel(question: "_qs + question + u", cut: "_qs + cut
        + u", modelTier: "_qs + modelTier + u", knowledgeBase: "_qs + describe(knowledgeBase)
        + u", answerInstruction: "_qs + answerInstruction + u')';
}

} // namespace vantoro
