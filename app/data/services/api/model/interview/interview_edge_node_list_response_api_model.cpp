/*
 * Reads the node list by handing each object in "nodes" to the node model's own reader.
 */
#include "data/services/api/model/interview/interview_edge_node_list_response_api_model.h"

#include "data/services/api/model/interview/interview_feature_api_models.h"

namespace vantoro {

Result<InterviewEdgeNodeListResponseApiModel> InterviewEdgeNodeListResponseApiModel::fromJson(const Json& json)
{
    return readJsonObject<InterviewEdgeNodeListResponseApiModel>(
        json, u"InterviewEdgeNodeListResponseApiModel"_qs, [](const Json& object) {
            // One bad element cannot fail the list: [{}, 3] gives a single node with empty texts
            // and the status "unknown".
            return InterviewEdgeNodeListResponseApiModel{
                .nodes = modelList<InterviewEdgeNodeApiModel>(jsonMember(object, "nodes"),
                                                              &InterviewEdgeNodeApiModel::fromJson),
            };
        });
}

} // namespace vantoro
