/*
 * Builds the opening settings of a live session as a flat JSON object. Required settings are
 * always written, and each optional one adds its key only when it holds a value.
 */
#include "data/services/api/model/interview/interview_copilot_session_initial_settings_api_model.h"

#include "domain/models/interview/json_values.h"
#include "utils/describe.h"

namespace vantoro {

Json InterviewCopilotSessionInitialSettingsApiModel::toJson() const
{
    Json json = Json::object();
    // The test is for presence, not content: a resume id that holds an empty text still adds its
    // key.
    if (resumeId)
        json["resume_id"] = jsonText(*resumeId);
    json["type"] = jsonText(wireCode(speechLanguage));
    json["mode"] = jsonText(name(mode));
    json["model_tier"] = jsonText(modelTier);
    // This key and the next are spelled unlike "model_tier"; the spelling is part of the wire
    // format, so making them uniform would change the request.
    json["silenceTimeout"] = jsonText(silenceTimeout);
    json["knowledgeBase"] = jsonText(knowledgeBase);
    if (translateTo)
        json["translateTo"] = jsonText(wireCode(*translateTo));
    // Written as a number, and an id of 0 is still sent.
    if (jdAttemptId)
        json["jd_attempt_id"] = *jdAttemptId;
    if (selectedEdgeNodeId)
        json["edge_node_id"] = jsonText(*selectedEdgeNodeId);
    if (selectedEdgeRegion)
        json["edge_region"] = jsonText(*selectedEdgeRegion);
    return json;
}

QString InterviewCopilotSessionInitialSettingsApiModel::toString() const
{
    // Names all the fields, so absent optionals show up here although `toJson` leaves them out.
    return u"InterviewCopilotSessionInitialSettingsApiModel(resumeId: "_qs + describe(resumeId)
        + u", speechLanguage: "_qs + describe(speechLanguage) + u", mode: "_qs + describe(mode) + u", modelTier: "_qs
        + modelTier + u", silenceTimeout: "_qs + silenceTimeout + u", knowledgeBase: "_qs + knowledgeBase
        + u", translateTo: "_qs + describe(translateTo) + u", jdAttemptId: "_qs + describe(jdAttemptId)
        + u", selectedEdgeNodeId: "_qs + describe(selectedEdgeNodeId) + u", selectedEdgeRegion: "_qs
        + describe(selectedEdgeRegion) + u')';
}

} // namespace vantoro
