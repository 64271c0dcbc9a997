/*
 * Reads the prepare call's answer, turning both members into text.
 */
#include "data/services/api/model/interview/interview_edge_prepare_response_api_model.h"

#include "data/services/api/model/interview/interview_feature_api_models.h"

namespace vantoro {

Result<InterviewEdgePrepareResponseApiModel> InterviewEdgePrepareResponseApiModel::fromJson(const Json& json)
{
    return readJsonObject<InterviewEdgePrepareResponseApiModel>(
        json, u"InterviewEdgePrepareResponseApiModel"_qs, [](const Json& object) {
            // An empty object still succeeds with two empty texts, so success alone does not mean
            // there is a socket to open; callers must check the texts.
            return InterviewEdgePrepareResponseApiModel{
                .edgeSessionToken = jsonTextForm(jsonMember(object, "edge_session_token")),
                .edgeWsUrl = jsonTextForm(jsonMember(object, "edge_ws_url")),
            };
        });
}

} // namespace vantoro
